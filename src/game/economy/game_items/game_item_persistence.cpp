/*
 * Gives each storable item an observable amount that starts from the savegame and writes every
 * later change back to it.
 */
#include "game/economy/game_items/game_item_persistence.h"

#include "extensions/dictionary_extensions.h"
#include "game/economy/game_items/game_item_data.h"
#include "game/economy/game_items/game_item_savegame.h"
#include "platform/text/format.h"

namespace homeroom {

GameItemPersistencePool::GameItemPersistencePool(Deps deps) : Deps(deps) {
    for (const int id : _gameItemData.ItemIds()) {
        const auto type = _gameItemData.GetItemType(id);
        // Their balances are kept elsewhere; a second amount here would compete with them.
        if (type == GameItemType::Gems || type == GameItemType::Cash) continue;
        _persistences.push_back({id, type, _gameItemData.GetItemSubType(id), PersistedAmount(id)});
    }
}

const GameItemPersistence& GameItemPersistencePool::GetPersistence(int gameItemId) const {
    const auto found = std::ranges::find(_persistences, gameItemId, &GameItemPersistence::Id);
    // The ids of cash and gems end up here too, since the constructor skips them.
    if (found == _persistences.end()) throw KeyNotFoundException(text::Format("Item {0} is not stored", gameItemId));
    return *found;
}

rx::Property<double> GameItemPersistencePool::PersistedAmount(int gameItemId) {
    auto& records = _savegame.GameItemSavegames;
    const rx::Property<double> amount(GetOrDefault(records, gameItemId).Amount);
    // The record is looked up by id at each change, so one that is missing is added then. The
    // savegame has to outlive this subscription.
    amount.Changes()
        .Subscribe([&records, gameItemId](double value) { records[gameItemId].Amount = value; })
        .AddTo(_disposer);
    return amount;
}

}  // namespace homeroom
