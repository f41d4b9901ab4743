#pragma once

#include "game/school_day/ids/school_id.h"
#include "platform/base/ordered_map.h"
#include "platform/json/fields.h"

namespace homeroom {

/// Which school is being played, and how far each has come.
struct ProgressSavegame {
    SchoolId CurrentSchoolId = SchoolGlossary::FirstSchool;
    OrderedMap<SchoolId, int> PrestigeLevel{{SchoolGlossary::FirstSchool, 1}, {SchoolGlossary::SecondSchool, 1}};
    /// Set from a prestige until its reward has been shown.
    bool ShowPrestigeReward = false;
    JSON_FIELDS(CurrentSchoolId, PrestigeLevel, ShowPrestigeReward);
};

}  // namespace homeroom
