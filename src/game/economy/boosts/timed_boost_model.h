/*
 * Joins a fixed factor to a countdown, so that a purchased boost can stand in the pool beside the
 * other kinds. The interval, the seconds left and the active state all come from the one
 * countdown.
 */
#pragma once

#include "game/economy/boosts/boost_countdown.h"
#include "game/economy/boosts/timed_boost.h"

namespace homeroom {

/// A boost that was bought with gems.
class TimedBoostModel final : public ITimedBoostModel {
public:
    using Deps = BoostCountdownDeps;
    // The interval arrives as a property rather than a plain value, so it can change while the
    // model lives.
    TimedBoostModel(Deps deps, double factor, rx::ReadOnlyProperty<DateTimeInterval> interval)
        : _factor(factor), _countdown(deps, std::move(interval)) {}

    DateTimeInterval BoostTimeInterval() const override { return _countdown.Interval(); }
    double Factor() const override { return _factor; }
    rx::ReadOnlyProperty<double> RemainingActiveTime() const override { return _countdown.SecondsLeft(); }
    rx::ReadOnlyProperty<bool> IsActive() const override { return _countdown.IsActive(); }

private:
    double _factor;
    BoostCountdown _countdown;
};

}  // namespace homeroom
