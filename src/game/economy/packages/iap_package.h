#pragma once

#include <string>
#include <vector>

#include "game/economy/game_items/reward_item.h"
#include "platform/device/store.h"

namespace homeroom {

using StoreProductType = device::ProductType;

/// A package as the store knows it.
struct IapProductData {
    int IapId = 0;
    std::string IapName;
    StoreProductType ProductType = StoreProductType::Consumable;
    /// The store's product id.
    std::string StoreString;
};

/// Rewards that are sold for money.
struct IapPackage {
    int IapId = 0;
    /// How the game treats it; the store may sell it as another kind.
    StoreProductType ProductType = StoreProductType::Consumable;
    std::vector<RewardItem> RewardItems;
    homeroom::IapProductData IapProductData;
};

}  // namespace homeroom
