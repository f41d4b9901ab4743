#pragma once

#include <cstdint>

#include "app/savegame/record_map.h"
#include "game/areas/ids/area_id.h"
#include "platform/base/ordered_map.h"
#include "platform/json/fields.h"

namespace homeroom {

/// The decoration components that an area's floor and walls show.
struct DecoratedAreaSavegame {
    static constexpr uint32_t DefaultComponent = 10000;

    uint32_t Floor = DefaultComponent;
    uint32_t Walls = DefaultComponent;
    JSON_FIELDS(Floor, Walls);
};

/// One per school.
struct DecoratedAreaCollectionSavegame {
    RecordMap<AreaId, DecoratedAreaSavegame> DecoratedAreas;
    JSON_FIELDS(DecoratedAreas);
};

/// What the player owns, for all schools, by component id.
struct DecorationCollectionSavegame {
    OrderedMap<uint32_t, bool> UnlockedComponents;
    JSON_FIELDS(UnlockedComponents);
};

}  // namespace homeroom
