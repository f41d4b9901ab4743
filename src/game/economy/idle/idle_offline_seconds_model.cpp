/*
 * Decides which absences count as idle time and adds them up in the persistence until the cash is
 * paid. An absence waits until the level is initialised and then has to pass Counts. An accepted
 * one raises the total, and the panel is asked for with that total, not with the latest absence
 * alone.
 */
#include "game/economy/idle/idle_offline_seconds_model.h"

#include "app/ads/ad_service.h"
#include "app/application/application_service.h"
#include "app/time/time_service.h"
#include "core/reactive/reactive_property_extensions.h"
#include "game/economy/idle/idle_savegame_persistence.h"
#include "game/economy/idle/offline_timer.h"
#include "game/shop/purchases/iap_service.h"

namespace homeroom {
namespace {

constexpr int64_t MinIdleTime = 60;
/// An advert or the store may take the player out of the game for a while.
constexpr int64_t MinIdleTimeFromAd = 300;

}  // namespace

// With 600 unpaid seconds and a stamp of 12:00, the start is taken as 11:50. The Deps base is
// initialised first, so the persistence can already be used here.
IdleOfflineSecondsModel::IdleOfflineSecondsModel(Deps deps)
    : Deps(deps),
      // The savegame does not say when its unpaid seconds began, so they are taken to have ended at the stamp.
      _offlineSince(_idlePersistence.EffectiveLastIdleCollectedTimeStamp(_timeService.Now())
                        .AddSeconds(-static_cast<double>(OfflineSeconds()))) {
    // Take(1) lets an absence through once, even if the level's state changes again. With
    // SelectSwitch, a newer absence replaces one that is still waiting.
    const auto onceLevelRuns = [this](const Absence& absence) {
        return IfTrue(_applicationStateProvider.IsLevelInitialized()).Take(1).Select([absence] { return absence; });
    };
    _offlineTimer.OnLatestOfflineTime()
        .SelectSwitch(onceLevelRuns)
        .Subscribe([this](const Absence& absence) { OnOfflineTime(absence); })
        .AddTo(_disposer);
}

int64_t IdleOfflineSecondsModel::OfflineSeconds() const {
    // A negative stored number counts as none, so it cannot eat into the next absence.
    return std::max<int64_t>(0, _idlePersistence.OfflineSeconds());
}

// PayOut calls this. With the total at zero, the next accepted absence sets a new start.
void IdleOfflineSecondsModel::ResetIdleSeconds() {
    _idlePersistence.SetOfflineSeconds(0);
    _offlineTimer.Stamp();
}

void IdleOfflineSecondsModel::AddSeconds(int64_t seconds) {
    // Goes past Counts, so even a few seconds are accepted.
    Accept({_idlePersistence.EffectiveLastIdleCollectedTimeStamp(_timeService.Now()), seconds});
}

void IdleOfflineSecondsModel::OnOfflineTime(const Absence& absence) {
    // The flag falls with the first absence, whether it counts or not. Seconds left unpaid by an
    // earlier session are thus offered at level start even after a short break, but later short
    // breaks do not bring the panel up again.
    const bool isLevelStart = std::exchange(_isLevelStart, false);
    if (Counts(absence)) {
        Accept(absence);
    } else if (isLevelStart && OfflineSeconds() > 0) {
        _triggerIdleCashPanel.OnNext(OfflineSeconds());
    }
}

bool IdleOfflineSecondsModel::Counts(const Absence& absence) const {
    const bool wasSentAway = _adService.ShowingVideo() || _iapService.PurchaseInProgress().Value();
    // The limits differ at the edge: exactly 300 seconds count after an advert or purchase, but
    // exactly 60 do not count otherwise.
    return wasSentAway ? absence.Seconds >= MinIdleTimeFromAd : absence.Seconds > MinIdleTime;
}

void IdleOfflineSecondsModel::Accept(const Absence& absence) {
    // Has to come before the total is raised, as only the first unpaid absence sets the start.
    // Absences of 100 and then 200 seconds are later priced as 300 seconds on end from the start
    // of the first.
    if (OfflineSeconds() == 0) _offlineSince = absence.Start;
    _idlePersistence.SetOfflineSeconds(OfflineSeconds() + absence.Seconds);
    _triggerIdleCashPanel.OnNext(OfflineSeconds());
}

}  // namespace homeroom
