#pragma once

#include <string>

#include "app/savegame/record_map.h"
#include "core/values/serializable_timestamp.h"
#include "game/areas/ids/area_id.h"
#include "game/characters/stats/student_stat_kind.h"
#include "platform/base/guid.h"
#include "platform/base/ordered_map.h"
#include "platform/json/fields.h"

namespace homeroom {

/// One teacher.
struct StaffSavegame {
    AreaId AssignedArea = AreaGlossary::None;
    int VisualVariant = 0;
    /// Empty until one has been generated.
    std::string Name;
    bool IsPremium = false;
    OrderedMap<StudentStatKind, int> StatBonusLevels;
    JSON_FIELDS(AssignedArea, VisualVariant, Name, IsPremium, StatBonusLevels);
};

/// A school's teachers.
struct StaffCollectionSavegame {
    RecordMap<Guid, StaffSavegame> StaffSavegames;
    JSON_FIELDS(StaffSavegames);
};

/// Counts a school's standard hires against the daily limit.
struct StaffHiringSavegame {
    /// A local date.
    SerializableTimestamp LatestHiringDay;
    int HiresDoneToday = 0;
    JSON_FIELDS(LatestHiringDay, HiresDoneToday);
};

}  // namespace homeroom
