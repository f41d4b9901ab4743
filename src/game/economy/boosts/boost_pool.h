#pragma once

#include <vector>

#include "core/lifetime/custom_lifecycle.h"
#include "game/economy/boosts/timed_boost.h"
#include "platform/di/deps.h"

namespace homeroom {

class IAdTimedBoostModel;
class IBoostPersistence;
class IGameItemCollectionModel;
class TimedBoostModel;

class IBoostPool {
public:
    virtual ~IBoostPool() = default;

    /// Running or not: the advert boost, the permanent ones, then those bought with gems.
    virtual std::vector<const ITimedBoost*> GetAllBoosts() const = 0;
};

class IBoostInformationProvider {
public:
    virtual ~IBoostInformationProvider() = default;

    /// What the running boosts multiply the hourly income by, to two decimals.
    virtual rx::ReadOnlyProperty<double> BoostFactor() const = 0;
    /// The seconds until the next boost runs out; 0 if none is running.
    virtual rx::ReadOnlyProperty<double> SmallestTimeRemaining() const = 0;
};

struct BoostPoolDeps {
    IAdTimedBoostModel& _adBoost;
    IGameItemCollectionModel& _gameItemCollectionModel;
    IDisposer& _disposer;
    IBoostPersistence& _boostPersistence;
    di::Factory<TimedBoostModel, double, rx::ReadOnlyProperty<DateTimeInterval>> _timedBoostFactory;
};

class BoostPool final : public IBoostPool, public IBoostInformationProvider, private BoostPoolDeps {
public:
    using Deps = BoostPoolDeps;
    explicit BoostPool(Deps deps);

    std::vector<const ITimedBoost*> GetAllBoosts() const override { return {_boosts.begin(), _boosts.end()}; }
    rx::ReadOnlyProperty<double> BoostFactor() const override { return _boostFactor; }
    rx::ReadOnlyProperty<double> SmallestTimeRemaining() const override { return _smallestTimeRemaining; }

private:
    void Add(const ITimedBoostModel& boost);
    void Adopt(std::shared_ptr<ITimedBoostModel> boost);
    void Recalculate();

    std::vector<const ITimedBoostModel*> _boosts;
    std::vector<std::shared_ptr<ITimedBoostModel>> _ownBoosts;
    rx::Property<double> _boostFactor{1};
    rx::Property<double> _smallestTimeRemaining;
    CustomLifecycle _nextToRunOut{_disposer};
};

}  // namespace homeroom
