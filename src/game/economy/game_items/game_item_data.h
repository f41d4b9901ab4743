#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/economy/game_items/reward_item.h"
#include "platform/base/ordered_map.h"
#include "platform/json/fields.h"

namespace homeroom {

struct GameItemsEntity {
    int GameItemId = 0;
    std::string GameItemName;
    homeroom::GameItemType GameItemType = homeroom::GameItemType::Cash;
    int SubType = 0;
    std::string Description;
    JSON_FIELDS(GameItemId, GameItemName, GameItemType, SubType, Description);
};

/// Every item that can be granted. An unknown id throws `KeyNotFoundException`.
class GameItemData {
public:
    explicit GameItemData(const std::vector<GameItemsEntity>& rows);

    /// In the table's order.
    std::vector<int> ItemIds() const;
    GameItemType GetItemType(int itemId) const { return _items.at(itemId).GameItemType; }
    int GetItemSubType(int itemId) const { return _items.at(itemId).SubType; }

    /// With `subType`, one id serves for any teacher or any tier of instant cash.
    RewardItem CreateReward(int itemId, double amount, std::optional<int> subType = {}) const;

private:
    OrderedMap<int, GameItemsEntity> _items;
};

}  // namespace homeroom
