#pragma once

#include "core/values/serializable_timestamp.h"
#include "platform/json/fields.h"

namespace homeroom {

/// The day's progress on the ladder of consecutive adverts.
struct AdsSavegame {
    bool GemsAdWatched = false;
    /// A local date.
    SerializableTimestamp LastRewardCountReset;
    int RewardCountClaimedInTimeFrame = 0;
    int UnclaimedAdsWatched = 0;
    JSON_FIELDS(GemsAdWatched, LastRewardCountReset, RewardCountClaimedInTimeFrame, UnclaimedAdsWatched);
};

struct NoAdsOfferTriggerSavegame {
    /// Since the offer was last opened.
    int WatchedVideosCount = 0;
    JSON_FIELDS(WatchedVideosCount);
};

}  // namespace homeroom
