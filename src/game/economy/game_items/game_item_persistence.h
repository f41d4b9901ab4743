#pragma once

#include <vector>

#include "game/economy/game_items/reward_item.h"
#include "platform/rx/property.h"

namespace homeroom {

class GameItemData;
struct GameItemCollectionSavegame;

/// How much of one item the player owns. Setting the amount writes the savegame.
struct GameItemPersistence {
    int Id;
    homeroom::GameItemType GameItemType;
    int SubType;
    rx::Property<double> Amount;
};

/// Every item but cash and gems, which have balances of their own.
class IGameItemPersistencePool {
public:
    virtual ~IGameItemPersistencePool() = default;

    /// In the table's order.
    virtual const std::vector<GameItemPersistence>& AllPersistences() const = 0;
    /// Throws `KeyNotFoundException`.
    virtual const GameItemPersistence& GetPersistence(int gameItemId) const = 0;
};

struct GameItemPersistencePoolDeps {
    GameItemCollectionSavegame& _savegame;
    const GameItemData& _gameItemData;
    IDisposer& _disposer;
};

class GameItemPersistencePool final : public IGameItemPersistencePool, private GameItemPersistencePoolDeps {
public:
    using Deps = GameItemPersistencePoolDeps;
    explicit GameItemPersistencePool(Deps deps);

    const std::vector<GameItemPersistence>& AllPersistences() const override { return _persistences; }
    const GameItemPersistence& GetPersistence(int gameItemId) const override;

private:
    rx::Property<double> PersistedAmount(int gameItemId);

    std::vector<GameItemPersistence> _persistences;
};

}  // namespace homeroom
