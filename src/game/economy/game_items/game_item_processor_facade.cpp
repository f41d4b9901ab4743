/*
 * Routes each reward by its type to the balance, processor or item model that takes it, one after
 * another for a list.
 */
#include "game/economy/game_items/game_item_processor_facade.h"

#include "game/economy/currency/cash_persistence.h"
#include "game/economy/currency/super_cash_persistence.h"
#include "game/economy/game_items/game_item_collection_model.h"
#include "game/economy/game_items/teachers_game_item_processor.h"
#include "game/economy/instant_cash/instant_cash_model.h"

namespace homeroom {

void IGameItemProcessorFacade::Process(std::span<const RewardItem> items) {
    for (const auto& item : items) {
        Process(item);
    }
}

void GameItemProcessorFacade::Process(const RewardItem& item) {
    switch (item.GameItemType) {
        case GameItemType::Cash: return _cashPersistence.AddCash(item);
        case GameItemType::Gems: return _gemsPersistence.AddSuperCash(item);
        // The sub type picks the sum and `Amount` is ignored, as it is for teachers below.
        case GameItemType::InstantCash: return _cashPersistence.AddCash(_instantCashModel.GetCashAmount(item.SubType));
        case GameItemType::Teachers: return _teachersProcessor->Process(item.SubType);
        // Throws `KeyNotFoundException` for an id that has no model, before anything is granted.
        default: return _gameItemCollectionModel.Item(item.GameItemId).AddAmount(item.Amount);
    }
}

}  // namespace homeroom
