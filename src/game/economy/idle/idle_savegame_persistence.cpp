#include "game/economy/idle/idle_savegame_persistence.h"

#include <cmath>

#include "app/time/time_service.h"
#include "game/economy/idle/idle_savegame.h"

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

DateTime IdleSavegamePersistence::LastIdleCollectedTimeStamp() const {
    return _savegame.LastIdleCollectedTimeStamp.Time();
}

void IdleSavegamePersistence::ResetLastIdleCollectedTimeStamp() {
    // A clock set back must not open a stretch that is paid again once the clock is put forward.
    const DateTime now = _utcTimeService.Now();
    if (now > LastIdleCollectedTimeStamp()) _savegame.LastIdleCollectedTimeStamp.SetTime(now);
}

}  // namespace homeroom
