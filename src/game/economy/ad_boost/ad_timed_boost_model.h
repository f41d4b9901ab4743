#pragma once

#include "game/economy/boosts/boost_countdown.h"
#include "game/economy/boosts/timed_boost.h"
#include "platform/di/deps.h"

namespace homeroom {

struct AdBoostSavegame;
class IAdBoostPersistence;

/// Doubles the current school's income, for half an hour per advert.
class IAdTimedBoostModel : public ITimedBoostModel {
public:
    static constexpr double BoostFactor = 2;
    /// In seconds: what one advert adds, and the most that can be left.
    static constexpr int AddingBoostDuration = 1800;
    static constexpr int TotalBoostTimePossible = 7200;

    /// Whether adverts can have left the record so: never watched, or doubling for at most the most that can be left.
    static bool CanBeGranted(const AdBoostSavegame& boost);

    virtual void AddBoostTime() = 0;
    virtual rx::Observable<> OnAdBoostTimeAdded() const = 0;
    virtual rx::Observable<> BoostRunOut() const = 0;

    /// The time left, rounded up, for displays that need not be redrawn more than once a second.
    rx::Observable<double> RemainingWholeSeconds() const;
};

struct AdTimedBoostModelDeps {
    IAdBoostPersistence& _persistence;
    di::Nested<BoostCountdownDeps> _countdownDeps;
};

class AdTimedBoostModel final : public IAdTimedBoostModel, private AdTimedBoostModelDeps {
public:
    using Deps = AdTimedBoostModelDeps;
    explicit AdTimedBoostModel(Deps deps);

    DateTimeInterval BoostTimeInterval() const override { return _countdown.Interval(); }
    double Factor() const override;
    rx::ReadOnlyProperty<double> RemainingActiveTime() const override { return _countdown.SecondsLeft(); }
    rx::ReadOnlyProperty<bool> IsActive() const override { return _countdown.IsActive(); }

    void AddBoostTime() override;
    rx::Observable<> OnAdBoostTimeAdded() const override { return _timeAdded; }
    rx::Observable<> BoostRunOut() const override;

private:
    BoostCountdown _countdown;
    rx::Subject<> _timeAdded;
};

}  // namespace homeroom
