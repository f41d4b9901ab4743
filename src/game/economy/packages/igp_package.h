#pragma once

#include <vector>

#include "game/economy/packages/iap_package.h"

namespace homeroom {

/// Rewards that are sold for gems.
struct IgpPackage {
    int IgpId = 0;
    StoreProductType ProductType = StoreProductType::Consumable;
    std::vector<RewardItem> RewardItems;
    double Cost = 0;
};

}  // namespace homeroom
