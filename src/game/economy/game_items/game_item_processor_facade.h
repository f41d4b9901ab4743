#pragma once

#include <span>

#include "game/economy/game_items/reward_item.h"
#include "platform/di/deps.h"

namespace homeroom {

class ICashPersistence;
class IGameItemCollectionModel;
class IInstantCashModel;
class ISuperCashPersistence;
class ITeachersGameItemProcessor;

/// The one road by which rewards are granted, whether they come from a mission, a daily gift or a purchase.
class IGameItemProcessorFacade {
public:
    virtual ~IGameItemProcessorFacade() = default;

    virtual void Process(const RewardItem& item) = 0;
    /// If one throws, those before it stay granted.
    void Process(std::span<const RewardItem> items);
};

struct GameItemProcessorFacadeDeps {
    ICashPersistence& _cashPersistence;
    ISuperCashPersistence& _gemsPersistence;
    IInstantCashModel& _instantCashModel;
    di::Lazy<ITeachersGameItemProcessor> _teachersProcessor;
    IGameItemCollectionModel& _gameItemCollectionModel;
};

class GameItemProcessorFacade final : public IGameItemProcessorFacade, private GameItemProcessorFacadeDeps {
public:
    using Deps = GameItemProcessorFacadeDeps;
    explicit GameItemProcessorFacade(Deps deps) : Deps(deps) {}

    using IGameItemProcessorFacade::Process;
    void Process(const RewardItem& item) override;
};

}  // namespace homeroom
