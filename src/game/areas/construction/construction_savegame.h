#pragma once

#include "app/savegame/record_map.h"
#include "game/areas/construction/construction_status.h"
#include "game/areas/ids/area_id.h"
#include "platform/json/fields.h"
#include "platform/time/time.h"

namespace homeroom {

/// Its times are those of the local clock.
struct ConstructableAreaSavegame {
    homeroom::ConstructionStatus ConstructionStatus = homeroom::ConstructionStatus::NotConstructed;
    /// Skipping build time moves it back.
    DateTime ConstructionStartTime;
    int SkipBuildTimeAdUses = 0;
    DateTime SkipBuildTimeCooldownStartTime;
    JSON_FIELDS(ConstructionStatus, ConstructionStartTime, SkipBuildTimeAdUses, SkipBuildTimeCooldownStartTime);
};

/// One per school.
struct ConstructableAreaSavegamePool {
    RecordMap<AreaId, ConstructableAreaSavegame> ConstructableAreas;
    JSON_FIELDS(ConstructableAreas);
};

}  // namespace homeroom
