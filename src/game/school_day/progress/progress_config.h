#pragma once

#include <vector>

#include "game/school_day/ids/school_id.h"
#include "platform/json/fields.h"

namespace homeroom {

/// What it takes to reach a prestige level.
struct RepMapping {
    int Level = 0;
    int ReputationRequired = 0;
    JSON_FIELDS(Level, ReputationRequired);
};

/// How dear things are at a prestige level.
struct CostMapping {
    int Level = 0;
    /// For items, cooks and janitors.
    double Multiplier = 1;
    double TeachersMultiplier = 1;
    JSON_FIELDS(Level, Multiplier, TeachersMultiplier);
};

struct ProgressMapping {
    homeroom::SchoolId SchoolId;
    std::vector<RepMapping> ReputationNeeded;
    /// A row for each of the school's prestige levels.
    std::vector<CostMapping> PrestigeCostMultiplier;
    JSON_FIELDS(SchoolId, ReputationNeeded, PrestigeCostMultiplier);

    void Validate() const;
};

/// The prestige levels of every school. A school or a cost row that is missing throws `ArgumentOutOfRangeException`.
struct ProgressConfig {
    std::vector<ProgressMapping> SchoolProgressMappings;
    JSON_FIELDS(SchoolProgressMappings);

    int MaxPrestigeLevel(SchoolId id) const;
    double GetCostMultiplier(SchoolId id, int prestigeLevel) const;
    double GetTeachersCostMultiplier(SchoolId id, int prestigeLevel) const;
    /// 0 if there is no row for the next level.
    int GetReputationNeededForNextLevel(SchoolId id, int currentLevel) const;

private:
    const ProgressMapping& MappingOf(SchoolId id) const;
    const CostMapping& CostsOf(SchoolId id, int prestigeLevel) const;
};

}  // namespace homeroom
