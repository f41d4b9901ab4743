#pragma once

#include "platform/base/enum_names.h"

namespace homeroom {

enum class GameItemType {
    NoAds = 1,
    IdleTimeExtension = 2,
    PermanentIncomeBoost = 3,
    Gems = 4,
    InstantCash = 5,
    Teachers = 6,
    Cash = 7,
};
ENUM_NAMES(GameItemType, NoAds, IdleTimeExtension, PermanentIncomeBoost, Gems, InstantCash, Teachers, Cash);

/// Whether it can be had again and again, rather than being owned once and for all.
bool IsConsumable(GameItemType gameItemType);

/// An amount of one game item, to be granted. `GameItemData::CreateReward` makes one from an id.
struct RewardItem {
    /// A row of the table of game items, not a `GameItemType`.
    int GameItemId = 0;
    double Amount = 0;
    homeroom::GameItemType GameItemType = homeroom::GameItemType::Cash;
    /// Which extension, boost, tier of instant cash or teacher.
    int SubType = 0;

    bool operator==(const RewardItem&) const = default;
};

}  // namespace homeroom
