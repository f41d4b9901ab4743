#pragma once

#include <vector>

#include "platform/json/fields.h"

namespace homeroom {

/// The packages that the player owns.
struct IapSavegame {
    std::vector<int> PurchasedIapIds;
    JSON_FIELDS(PurchasedIapIds);
};

}  // namespace homeroom
