/*
 * Ties three savegame fields to observable properties, while the reset date is read from and
 * written to the savegame directly.
 */
#include "game/shop/ads/ads_persistence.h"

#include "game/shop/ads/ads_savegame.h"

namespace homeroom {

// The Deps base is built before the members, so _savegame and _disposer are ready for the
// Persisted calls.
AdsPersistence::AdsPersistence(Deps deps)
    : Deps(deps),
      _unclaimedAds(rx::Persisted(_savegame.UnclaimedAdsWatched, _disposer)),
      _claimedCount(rx::Persisted(_savegame.RewardCountClaimedInTimeFrame, _disposer)),
      _gemsAdWatched(rx::Persisted(_savegame.GemsAdWatched, _disposer)) {}

DateTime AdsPersistence::LastRewardCountReset() const {
    return _savegame.LastRewardCountReset.Time();
}

void AdsPersistence::SetLastRewardCountReset(DateTime date) {
    _savegame.LastRewardCountReset.SetTime(date);
}

}  // namespace homeroom
