#include "game/economy/idle/idle_savegame_persistence.h"

#include <cmath>

#include "app/time/time_service.h"
#include "game/economy/idle/idle_savegame.h"
#include "game/economy/idle/max_idle_time_provider.h"

namespace homeroom {

int64_t IdleSavegamePersistence::OfflineSeconds() const {
    return _savegame.OfflineSeconds;
}

void IdleSavegamePersistence::SetOfflineSeconds(int64_t seconds) {
    _savegame.OfflineSeconds = seconds;
}

double IdleSavegamePersistence::UnclaimedFunding() const {
    return _savegame.UnclaimedFunding;
}

void IdleSavegamePersistence::SetUnclaimedFunding(double cash) {
    _savegame.UnclaimedFunding = std::floor(cash);
}

DateTime IdleSavegamePersistence::EffectiveLastIdleCollectedTimeStamp(DateTime now) const {
    const DateTime stamp = _savegame.LastIdleCollectedTimeStamp.Time();
    return IsTakenAsNow(stamp, now) ? now : stamp;
}

void IdleSavegamePersistence::ResetLastIdleCollectedTimeStamp() {
    // A clock set back must not open a stretch that is paid again once the clock is put forward.
    const DateTime now = _utcTimeService.Now();
    if (EffectiveLastIdleCollectedTimeStamp(now) <= now) _savegame.LastIdleCollectedTimeStamp.SetTime(now);
}

bool IdleSavegamePersistence::IsTakenAsNow(DateTime stamp, DateTime now) const {
    // Waiting for a clock that was this far ahead would hold back more than any absence is paid for.
    const auto mostPaid = TimeSpan::FromSeconds(static_cast<double>(_maxIdleTimeProvider.MaxIdleTime().Value()));
    return stamp - now > mostPaid;
}

}  // namespace homeroom
