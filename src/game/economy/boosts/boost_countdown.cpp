/*
 * Counts an interval down on a timer and derives from it whether the interval is active. The
 * length is taken afresh from the clock at each start, so time spent in the background is caught
 * up with on return.
 */
#include "game/economy/boosts/boost_countdown.h"

#include "app/time/countdown_timer_factory.h"
#include "app/time/time_service.h"
#include "core/events/dispatcher.h"
#include "core/reactive/reactive_property_extensions.h"

namespace homeroom {

BoostCountdown::BoostCountdown(BoostCountdownDeps deps, rx::ReadOnlyProperty<DateTimeInterval> interval)
    : BoostCountdownDeps(deps), _interval(std::move(interval)), _timer(_timerFactory.Create(_disposer)) {
    // The flag is assigned further down, but this reads it when the event arrives. A boost that
    // has run out is not restarted.
    const auto returnedWhileActive = _dispatcher.OnApplicationPauseLeave().Where([this] { return _isActive.Value(); });
    MergeAsUnit(_interval, returnedWhileActive)
        .Subscribe([this] { _timer->StartFromNow(_timeService.GetSecondsUntil(Interval())); })
        .AddTo(_disposer);
    _isActive = SecondsLeft().Select([](double seconds) { return seconds > 0; }).ToReadOnlyProperty(_disposer);
}

rx::ReadOnlyProperty<double> BoostCountdown::SecondsLeft() const {
    return _timer->SecondsLeft();
}

}  // namespace homeroom
