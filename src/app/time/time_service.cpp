/*
 * Keeps a calendar clock with a countdown to the next midnight and the current day. Setup starts
 * the first countdown; one that expires announces midnight and starts the next, and a return from
 * the background starts over from the clock.
 */
#include "app/time/time_service.h"

#include <cmath>

#include "app/time/countdown_timer_factory.h"
#include "core/events/dispatcher.h"
#include "core/logging/logger.h"
#include "core/reactive/reactive_property_extensions.h"
#include "platform/loop/loop.h"

namespace homeroom {
namespace {

constexpr TimeSpan CurrentDayRefreshInterval = TimeSpan::FromMinutes(1);

}  // namespace

void TimeService::Setup() {
    _dispatcher.OnApplicationPauseLeave().Subscribe([this] { CountDownToMidnight(); }).AddTo(_disposer);
    CountDownToMidnight();
    // The interval catches a change of day that no countdown announced, such as a midnight passed
    // in the background.
    MergeAsUnit(rx::Interval(CurrentDayRefreshInterval), _midnight)
        .Subscribe([this] { _currentDay.SetValue(ToDay(Now())); })
        .AddTo(_disposer);
}

DateTime TimeService::Now() const {
    return OnThisClock(_loop.UtcNow());
}

int64_t TimeService::GetSecondsUntilNow(DateTime fromTimestamp) const {
    // The division drops the fraction: 2.9 s gives 2, and a timestamp half a second ahead gives 0
    // without an error.
    const int64_t seconds = (Now() - OnThisClock(fromTimestamp)).Ticks() / TimeSpan::TicksPerSecond;
    if (seconds >= 0) return seconds;

    _logger.Error("Provided timestamp lies in future");
    return 0;
}

double TimeService::GetSecondsUntil(DateTime toTimestamp) const {
    return std::max(0.0, (OnThisClock(toTimestamp) - Now()).TotalSeconds());
}

void TimeService::CountDownToMidnight() {
    // Drops the previous timer and its subscriptions, so that two countdowns cannot both announce
    // the same midnight.
    _countdown.Reset();
    const auto timer = _timerFactory.Create(_countdown);
    timer->StartFromNow(TotalSecondsUntilMidnight());
    _secondsUntilMidnight.Follow(timer->SecondsLeft()).AddTo(_countdown);
    IfTrue(timer->IsExpired())
        .Take(1)
        .Subscribe([this] {
            _midnight.OnNext();
            CountDownToMidnight();
        })
        .AddTo(_countdown);
}

double TimeService::TotalSecondsUntilMidnight() const {
    // The extra second makes the countdown end on the new day.
    const DateTime now = Now();
    // At 23:59:50.4 there are 9.6 s left; 10.6 is cut to 10, which ends 0.4 s into the new day.
    return std::trunc((now.Date().AddDays(1) - now).TotalSeconds() + 1);
}

DateTime TimeService::OnThisClock(DateTime timestamp) const {
    return _type == DateTimeType::Local ? timestamp.ToLocalTime() : timestamp;
}

}  // namespace homeroom
