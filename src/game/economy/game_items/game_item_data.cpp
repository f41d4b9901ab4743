/*
 * Indexes the item table by id and builds rewards from its rows.
 */
#include "game/economy/game_items/game_item_data.h"

#include "extensions/dictionary_extensions.h"
#include "extensions/enumerable_extensions.h"

namespace homeroom {

GameItemData::GameItemData(const std::vector<GameItemsEntity>& rows)
    : _items(ToDictionary(rows, &GameItemsEntity::GameItemId)) {}

std::vector<int> GameItemData::ItemIds() const {
    return ToVector(std::views::keys(_items));
}

RewardItem GameItemData::CreateReward(int itemId, double amount, std::optional<int> subType) const {
    // A given `subType` of 0 still replaces the table's, and an unknown id throws even when
    // `subType` is given.
    return {itemId, amount, GetItemType(itemId), subType.value_or(GetItemSubType(itemId))};
}

}  // namespace homeroom
