/*
 * Turns elapsed real time into game time and publishes the result as the current time. A repeating
 * refresh takes the real time since the last one, scales it and adds it; timers and intervals
 * merely watch the published value, so they follow skips and stops too.
 */
#include "game/school_day/clock/game_time_model.h"

#include <cmath>

#include "core/events/dispatcher.h"
#include "core/time/virtual_time.h"

namespace homeroom {
namespace {

constexpr double GameMinutesPerDay = 1440;
constexpr double RealMinutesPerGameDay = 7;
constexpr double BaseConversionFactor = GameMinutesPerDay / RealMinutesPerGameDay;
constexpr TimeSpan RefreshInterval = TimeSpan::FromSeconds(1.0 / 30);

TimeSpan NearestSpan(double ticks) {
    return TimeSpan::FromTicks(std::llrint(ticks));
}

}  // namespace

GameTimeModel::GameTimeModel(Deps deps) : Deps(deps), _conversionFactor(BaseConversionFactor) {}

void GameTimeModel::Initialize() {
    // Runs once at the start and again after each pause, discarding what it takes. Otherwise the
    // first refresh would count from tick 0, and time measured during a pause would be added to
    // the game.
    _dispatcher.OnApplicationPauseLeave().StartWith({}).Subscribe([this] { TakeElapsed(); }).AddTo(_disposer);
    rx::Interval(RefreshInterval)
        .Subscribe(
            [this] { _currentTime.SetValueAndForceNotify(_currentTime.Value() + RealTimeToGameTime(TakeElapsed())); })
        .AddTo(_disposer);
}

TimeSpan GameTimeModel::RealTimeToGameTime(TimeSpan realTime) const {
    return NearestSpan(static_cast<double>(realTime.Ticks()) * _conversionFactor.Value());
}

TimeSpan GameTimeModel::GameTimeToRealTime(TimeSpan gameTime) const {
    // Dividing by zero would give infinity or NaN, which cannot be rounded to ticks.
    if (_conversionFactor.Value() == 0) return TimeSpan::MaxValue();
    return NearestSpan(static_cast<double>(gameTime.Ticks()) / _conversionFactor.Value());
}

rx::Observable<> GameTimeModel::Timer(TimeSpan waitTime) const {
    const DateTime target = _currentTime.Value() + waitTime;
    return _currentTime.Where([target](DateTime now) { return now >= target; }).Take(1).AsUnit();
}

rx::Observable<> GameTimeModel::Interval(TimeSpan intervalTime, IDisposer& intervalDisposer) const {
    const rx::Subject<> ticks;
    _currentTime
        .Subscribe([ticks, intervalTime, target = _currentTime.Value() + intervalTime](DateTime now) mutable {
            // The target moves by whole intervals and not from `now`, so late updates cause no
            // drift. With ten minutes from 08:00, a skip to 08:35 gives ticks on three updates,
            // then waits for 08:40.
            if (now < target) return;
            target += intervalTime;
            ticks.OnNext();
        })
        .AddTo(intervalDisposer);
    return ticks;
}

void GameTimeModel::SkipToDateTime(DateTime dateTime) {
    if (dateTime < _currentTime.Value()) throw ArgumentOutOfRangeException("dateTime: provided time is in the past");
    _currentTime.SetValue(dateTime);
}

void GameTimeModel::SkipToTime(TimeSpan timeOfDay) {
    const DateTime today = _currentTime.Value().Date() + timeOfDay;
    // At 16:00, asking for 08:00 leads to tomorrow morning; asking for 16:00 exactly stays on
    // today.
    SkipToDateTime(today < _currentTime.Value() ? today.AddDays(1) : today);
}

void GameTimeModel::SetGameTimeScale(double scale) {
    _conversionFactor.SetValue(scale * BaseConversionFactor);
}

TimeSpan GameTimeModel::TakeElapsed() {
    const int64_t now = _timeProvider.Now().Ticks();
    return TimeSpan::FromTicks(now - std::exchange(_lastRefreshTicks, now));
}

}  // namespace homeroom
