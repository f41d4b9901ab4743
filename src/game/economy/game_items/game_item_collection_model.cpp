/*
 * Builds one model per stored item when constructed and answers queries from that fixed set. Types
 * with an effect of their own come from injected factories, the rest become plain models.
 */
#include "game/economy/game_items/game_item_collection_model.h"

#include "game/economy/boosts/permanent_boost.h"
#include "game/economy/game_items/no_ads_game_item_model.h"
#include "game/economy/idle/idle_time_extension.h"

namespace homeroom {

std::vector<GameItemModel*> IGameItemCollectionModel::OfTypes(std::span<const GameItemType> gameItemTypes) const {
    auto models = AllModels();
    // An empty list of types gives no models, and a type listed twice doesn't repeat its models.
    std::erase_if(models, [&](auto* model) { return std::ranges::count(gameItemTypes, model->Type()) == 0; });
    return models;
}

GameItemCollectionModel::GameItemCollectionModel(Deps deps) : Deps(deps) {
    for (const auto& persistence : _persistencePool.AllPersistences()) {
        // Appending in the pool's order is what gives the lists their order.
        _models.append(persistence.Id, CreateModel(persistence));
    }
}

std::vector<GameItemModel*> GameItemCollectionModel::AllModels() const {
    std::vector<GameItemModel*> models;
    for (const auto& [id, model] : _models) {
        models.push_back(model.get());
    }
    return models;
}

// The derived class chosen here is what the templated `OfType` later finds by its cast.
std::shared_ptr<GameItemModel> GameItemCollectionModel::CreateModel(const GameItemPersistence& persistence) {
    switch (persistence.GameItemType) {
        case GameItemType::NoAds: return _noAdsFactory.Create(persistence, _disposer);
        case GameItemType::IdleTimeExtension: return _idleTimeExtensionFactory.Create(persistence, _disposer);
        case GameItemType::PermanentIncomeBoost: return _incomeBoostFactory.Create(persistence, _disposer);
        // A new item type lands here and works as a mere counter until it gets a case.
        default: return std::make_shared<GameItemModel>(persistence, _disposer);
    }
}

}  // namespace homeroom
