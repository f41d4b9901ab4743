/*
 * Turns pauses and returns of the application into measured absences. While the player is here,
 * every save moves the stamp forward; leaving freezes it, and returning measures from it.
 */
#include "game/economy/idle/offline_timer.h"

#include "app/savegame/savegame_scheduler.h"
#include "app/time/time_service.h"
#include "core/events/dispatcher.h"
#include "core/lifetime/disposer.h"
#include "game/economy/idle/idle_savegame_persistence.h"

namespace homeroom {

void OfflineTimer::Initialize() {
    // `_isAway` starts as true, so the start of the level is handled like a return, measured from
    // the loaded stamp.
    OnReturned();
    _dispatcher.OnApplicationPauseEnter().Subscribe([this] { OnLeft(); }).AddTo(_disposer);
    _dispatcher.OnApplicationPauseLeave().Subscribe([this] { OnReturned(); }).AddTo(_disposer);
    rx::Merge(_savegameScheduler.OnBeforeSaving(), _savegameScheduler.OnBeforeTimedSaving())
        .Subscribe([this] { Stamp(); })
        .AddTo(_disposer);
    OnDisposal(_disposer, [this] { Stamp(); });
}

void OfflineTimer::Stamp() {
    if (!_isAway) _persistence.ResetLastIdleCollectedTimeStamp();
}

void OfflineTimer::OnLeft() {
    // Must come before the flag is set, since `Stamp` does nothing while away.
    Stamp();
    _isAway = true;
}

void OfflineTimer::OnReturned() {
    // Measured before the new stamp, which would otherwise shorten the absence to nothing.
    const Absence absence = CalculateOfflineTime();
    _isAway = false;
    Stamp();
    _offlineTime.OnNext(absence);
}

Absence OfflineTimer::CalculateOfflineTime() const {
    const DateTime now = _timeService.Now();
    const DateTime stamp = _persistence.EffectiveLastIdleCollectedTimeStamp(now);
    // No stamp yet means no absence, not one that reaches back to the minimum date.
    if (stamp == DateTime::MinValue()) return {now, 0};
    return {stamp, _timeService.GetSecondsUntilNow(stamp)};
}

}  // namespace homeroom
