/*
 * Gives access to the item models by id, by item type or by C++ class. The type and class queries
 * are built on `AllModels`, so an implementation supplies just that and `Item`.
 */
#pragma once

#include <concepts>
#include <memory>
#include <span>

#include "game/economy/game_items/game_item_model.h"
#include "platform/base/ordered_map.h"
#include "platform/di/deps.h"

namespace homeroom {

class IdleTimeExtensionGameItemModel;
class NoAdsGameItemModel;
class PermanentIncomeBoostGameItemModel;

/// One model for every item that is stored, owned or not. Lists are in the table's order.
class IGameItemCollectionModel {
public:
    virtual ~IGameItemCollectionModel() = default;

    /// Throws `KeyNotFoundException`.
    virtual GameItemModel& Item(int gameItemId) const = 0;
    // The pointers are borrowed: the collection owns the models, so don't delete them or keep them
    // beyond its life.
    virtual std::vector<GameItemModel*> AllModels() const = 0;

    std::vector<GameItemModel*> OfTypes(std::span<const GameItemType> gameItemTypes) const;
    // The span covers the parameter itself, which is fine because `OfTypes` is done with it before
    // returning.
    std::vector<GameItemModel*> OfType(GameItemType gameItemType) const { return OfTypes({&gameItemType, 1}); }

    // Selects by the class of the model, not by `Type()`, so asking for `GameItemModel` itself
    // returns everything.
    template <std::derived_from<GameItemModel> TModel>
    std::vector<TModel*> OfType() const {
        std::vector<TModel*> models;
        for (GameItemModel* model : AllModels()) {
            if (auto* match = dynamic_cast<TModel*>(model)) models.push_back(match);
        }
        return models;
    }
};

struct GameItemCollectionModelDeps {
    IGameItemPersistencePool& _persistencePool;
    IDisposer& _disposer;
    // Each factory is handed the stored record and the disposer when its model is created.
    di::Factory<NoAdsGameItemModel, const GameItemPersistence&, IDisposer&> _noAdsFactory;
    di::Factory<IdleTimeExtensionGameItemModel, const GameItemPersistence&, IDisposer&> _idleTimeExtensionFactory;
    di::Factory<PermanentIncomeBoostGameItemModel, const GameItemPersistence&, IDisposer&> _incomeBoostFactory;
};

class GameItemCollectionModel final : public IGameItemCollectionModel, private GameItemCollectionModelDeps {
public:
    using Deps = GameItemCollectionModelDeps;
    explicit GameItemCollectionModel(Deps deps);

    GameItemModel& Item(int gameItemId) const override { return *_models.at(gameItemId); }
    std::vector<GameItemModel*> AllModels() const override;

private:
    std::shared_ptr<GameItemModel> CreateModel(const GameItemPersistence& persistence);

    // Filled in the constructor and not changed afterwards, so references from `Item` stay valid
    // as long as the collection lives.
    OrderedMap<int, std::shared_ptr<GameItemModel>> _models;
};

}  // namespace homeroom
