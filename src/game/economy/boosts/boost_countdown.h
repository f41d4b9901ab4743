#pragma once

#include <memory>

#include "app/time/date_time_interval.h"
#include "platform/rx/property.h"

namespace homeroom {

class IDispatcher;
class ISyncedCountdownTimer;
template <class Provider>
class ISyncedCountdownTimerFactory;
class IUtcTimeService;
class ScaledVirtualTimeProvider;

struct BoostCountdownDeps {
    ISyncedCountdownTimerFactory<ScaledVirtualTimeProvider>& _timerFactory;
    IUtcTimeService& _timeService;
    IDispatcher& _dispatcher;
    IDisposer& _disposer;
};

/// Counts down to the end of an interval. It runs on scaled time, and is set from the calendar whenever the interval
/// changes or the game returns from the background.
class BoostCountdown : private BoostCountdownDeps {
public:
    BoostCountdown(BoostCountdownDeps deps, rx::ReadOnlyProperty<DateTimeInterval> interval);

    DateTimeInterval Interval() const { return _interval.Value(); }
    rx::ReadOnlyProperty<double> SecondsLeft() const;
    rx::ReadOnlyProperty<bool> IsActive() const { return _isActive; }

private:
    rx::ReadOnlyProperty<DateTimeInterval> _interval;
    std::shared_ptr<ISyncedCountdownTimer> _timer;
    rx::ReadOnlyProperty<bool> _isActive;
};

}  // namespace homeroom
