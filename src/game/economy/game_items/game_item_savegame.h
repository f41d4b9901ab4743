#pragma once

#include "platform/base/ordered_map.h"
#include "platform/json/fields.h"

namespace homeroom {

struct GameItemSavegame {
    double Amount = 0;
    JSON_FIELDS(Amount);
};

/// By game item id. A record is added when first needed, and never removed.
struct GameItemCollectionSavegame {
    OrderedMap<int, GameItemSavegame> GameItemSavegames;
    JSON_FIELDS(GameItemSavegames);
};

}  // namespace homeroom
