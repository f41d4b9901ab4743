/*
 * Puts the reward tiers into claiming order and checks that the configured numbers can be used.
 * Validate walks the sorted copy from Ladder, so the order in which tiers are configured matters
 * only between equal rewards.
 */
#include "game/shop/ads/ads_config.h"

#include <algorithm>

namespace homeroom {

std::vector<ConsecutiveAdRewardItem> AdsConfig::Ladder() const {
    auto tiers = ConsecutiveAdRewardItems;
    std::ranges::stable_sort(tiers, {}, &ConsecutiveAdRewardItem::GemRewardAmount);
    return tiers;
}

void AdsConfig::Validate() const {
    json::Require(Interval.TotalSeconds() >= 1, "Interval must be at least a second");
    json::Require(FactorPerSecond > 0 && GemsAmount > 0, "FactorPerSecond and GemsAmount must be positive");
    json::Require(AmountOfVideosToShowOffer > 0, "AmountOfVideosToShowOffer must be positive");
    json::Require(!ConsecutiveAdRewardItems.empty(), "ConsecutiveAdRewardItems needs a tier");

    // Starting from 0 makes the first tier need at least one advert. Needs of 3, 5 and 9 pass; 3,
    // 5 and 5 fail at the third tier.
    int previous = 0;
    for (const auto& tier : Ladder()) {
        json::Require(tier.GemRewardAmount > 0, "GemRewardAmount must be positive");
        json::Require(tier.RequiredAds > previous, "RequiredAds must rise strictly with GemRewardAmount");
        previous = tier.RequiredAds;
    }
}

}  // namespace homeroom
