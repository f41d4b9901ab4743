/*
 * Requires of a progress record that its current school is known and has a level, and that no
 * level is below 1; `ProgressPersistence::RepairRecord` applies the upper limits.
 */
#include "game/school_day/progress/progress_savegame.h"

#include <algorithm>

namespace homeroom {

void ProgressSavegame::Validate() const {
    const auto& schools = SchoolGlossary::All;
    json::Require(std::ranges::find(schools, CurrentSchoolId) != schools.end(), "the current school is unknown");
    json::Require(PrestigeLevel.contains(CurrentSchoolId), "the current school has no prestige level");
    for (const auto& [school, level] : PrestigeLevel) {
        json::Require(level >= 1, "prestige levels start at 1");
    }
}

}  // namespace homeroom
