#pragma once

#include <vector>

#include "platform/json/fields.h"
#include "platform/time/time.h"

namespace homeroom {

/// One tier of the day's ladder of adverts.
struct ConsecutiveAdRewardItem {
    /// The day's videos in all, those of the lower tiers included.
    int RequiredAds = 0;
    double GemRewardAmount = 0;
    JSON_FIELDS(RequiredAds, GemRewardAmount);
};

struct AdsConfig {
    /// The least time between two instant-cash bubbles.
    TimeSpan Interval;
    /// How many seconds of idle cash that bubble pays.
    double FactorPerSecond = 0;
    double GemsAmount = 0;
    std::vector<ConsecutiveAdRewardItem> ConsecutiveAdRewardItems;
    /// Closed videos before the no-adverts offer opens.
    int AmountOfVideosToShowOffer = 0;
    JSON_FIELDS(Interval, FactorPerSecond, GemsAmount, ConsecutiveAdRewardItems, AmountOfVideosToShowOffer);

    /// The tiers in the order in which they are claimed: the smallest reward first.
    std::vector<ConsecutiveAdRewardItem> Ladder() const;
    void Validate() const;
};

}  // namespace homeroom
