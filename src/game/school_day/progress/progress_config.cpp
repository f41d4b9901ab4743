/*
 * Checks the prestige tables and answers lookups in them. A lookup first finds the school's
 * mapping and then the row for a level. Missing schools and cost rows throw, while a missing
 * reputation row counts as 0, since the last level has no next one.
 */
#include "game/school_day/progress/progress_config.h"

#include "extensions/enumerable_extensions.h"
#include "platform/text/format.h"

namespace homeroom {

void ProgressMapping::Validate() const {
    json::Require(!PrestigeCostMultiplier.empty(), "a school needs a prestige level");
    int level = 0;
    for (const CostMapping& costs : PrestigeCostMultiplier) {
        // Rules out gaps, duplicates and a wrong order at once. Levels 1, 2, 3 pass; 1, 3 fail at
        // the second row, where 2 is due.
        json::Require(costs.Level == ++level, "the cost rows have to count up from level 1");
        json::Require(costs.Multiplier > 0 && costs.TeachersMultiplier > 0, "multipliers must be positive");
        // Level 1 is exempt, as no prestige leads to it. For the others, exactly one row leaves no
        // doubt about which requirement applies.
        json::Require(level == 1 || std::ranges::count(ReputationNeeded, level, &RepMapping::Level) == 1,
                      text::Format("level {0} needs one reputation row", level));
    }
}

int ProgressConfig::MaxPrestigeLevel(SchoolId id) const {
    // The number of rows is also the highest level, because `Validate` has them count up from 1
    // without gaps.
    return static_cast<int>(MappingOf(id).PrestigeCostMultiplier.size());
}

double ProgressConfig::GetCostMultiplier(SchoolId id, int prestigeLevel) const {
    return CostsOf(id, prestigeLevel).Multiplier;
}

double ProgressConfig::GetTeachersCostMultiplier(SchoolId id, int prestigeLevel) const {
    return CostsOf(id, prestigeLevel).TeachersMultiplier;
}

int ProgressConfig::GetReputationNeededForNextLevel(SchoolId id, int currentLevel) const {
    // With a `currentLevel` of 2 this looks for the row of level 3, which holds what it takes to
    // get there.
    const auto next = FirstOrEmpty(MappingOf(id).ReputationNeeded,
                                   [&](const RepMapping& row) { return row.Level == currentLevel + 1; });
    return next ? next->ReputationRequired : 0;
}

const ProgressMapping& ProgressConfig::MappingOf(SchoolId id) const {
    return FirstOrThrow(
        SchoolProgressMappings, [&](const ProgressMapping& mapping) { return mapping.SchoolId == id; },
        [&] { return text::Format("schoolId not mapped {0}", id); });
}

const CostMapping& ProgressConfig::CostsOf(SchoolId id, int prestigeLevel) const {
    // Levels are matched by value and not used as an index, so level 0 or one past the last
    // throws.
    return FirstOrThrow(
        MappingOf(id).PrestigeCostMultiplier, [&](const CostMapping& row) { return row.Level == prestigeLevel; },
        [&] { return text::Format("level not mapped {0}", prestigeLevel); });
}

}  // namespace homeroom
