#pragma once

#include "app/savegame/record_map.h"
#include "game/areas/ids/area_id.h"
#include "platform/json/fields.h"

namespace homeroom {

struct UpgradeableAreaItemSavegame {
    int CurrentLevel = 0;
    JSON_FIELDS(CurrentLevel);
};

struct UpgradeableSingleAreaSavegame {
    /// By item number.
    RecordMap<int, UpgradeableAreaItemSavegame> Items;
    JSON_FIELDS(Items);
};

/// One per school. An area is in at most one of the two maps.
struct UpgradeableAreasSavegame {
    RecordMap<AreaId, UpgradeableSingleAreaSavegame> ActiveAreas;
    /// Parked by a prestige, for the premium items that they hold.
    RecordMap<AreaId, UpgradeableSingleAreaSavegame> InactiveAreas;
    JSON_FIELDS(ActiveAreas, InactiveAreas);
};

}  // namespace homeroom
