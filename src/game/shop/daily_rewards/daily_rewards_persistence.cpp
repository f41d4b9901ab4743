/*
 * Keeps the next reward day and the last claim time as observable properties backed by the
 * savegame. The setters change the properties, and the savegame follows.
 */
#include "game/shop/daily_rewards/daily_rewards_persistence.h"

#include "app/analytics/engine_analytics.h"
#include "app/time/time_service.h"
#include "game/shop/daily_rewards/daily_rewards_savegame.h"

namespace homeroom {

DailyRewardsPersistence::DailyRewardsPersistence(Deps deps)
    : Deps(deps),
      _currentDay(rx::Persisted(_savegame.CurrentDay, _disposer)),
      _lastCollected(_savegame.LastCollectedTimeStamp.Time()) {
    // The save holds a serializable timestamp rather than a `DateTime`, so this property is
    // written back by hand.
    _lastCollected.Subscribe([this](DateTime time) { _savegame.LastCollectedTimeStamp.SetTime(time); })
        .AddTo(_disposer);
}

void DailyRewardsPersistence::SetRewardCollected() {
    // Logged before the increment: claiming day 3 logs 3 and leaves 4 as the current day. The day
    // is not wrapped here, so 7 becomes 8.
    _engineAnalytics.LogDailyRewardCollected(_currentDay.Value());
    _lastCollected.SetValue(_localTimeService.Now());
    _currentDay.SetValue(_currentDay.Value() + 1);
}

void DailyRewardsPersistence::CountLaterClaimAsOn(DateTime now) {
    // Only dates are compared. A claim stamped 23:00 today stays as it is when `now` is 09:00
    // today, while one stamped tomorrow is moved to `now`.
    if (_lastCollected.Value().Date() > now.Date()) _lastCollected.SetValue(now);
}

void DailyRewardsPersistence::SetDay(int day) {
    SetLastCollectedTimeStampMin();
    _currentDay.SetValue(day);
}

}  // namespace homeroom
