/*
 * Checks the rules for rewards and news: the advert ladder and the daily rotations start from
 * shipped files that are then altered in memory, while the list of updates is built from made-up
 * entries and a savegame.
 */
#include <gmock/gmock.h>

#include "game/shop/ads/ads_config.h"
#include "game/shop/daily_rewards/daily_rewards_config.h"
#include "game/shop/whats_new/whats_new_repository.h"
#include "game/shop/whats_new/whats_new_savegame.h"
#include "platform/json/content.h"

namespace homeroom {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST(AdsConfigTest, TheLadderIsOrderedByRewardAndMustRiseStrictly) {
    auto config = json::LoadAsset<AdsConfig>("config/ads.json");
    // Given out of order on purpose. Sorted, the tiers ask for 1, 3 and 6 adverts, so the first
    // one needs 1.
    config.ConsecutiveAdRewardItems = {{6, 20}, {1, 5}, {3, 10}};
    EXPECT_NO_THROW(config.Validate());
    EXPECT_EQ(config.Ladder().front().RequiredAds, 1);

    using Tiers = std::vector<ConsecutiveAdRewardItem>;
    // No tiers, a tier for zero adverts, two tiers for the same number, and a tier that asks for
    // more adverts but pays less.
    for (const Tiers& tiers : {Tiers{}, Tiers{{0, 5}}, Tiers{{2, 5}, {2, 10}}, Tiers{{1, 10}, {3, 5}}}) {
        config.ConsecutiveAdRewardItems = tiers;
        EXPECT_THROW(config.Validate(), Exception);
    }
}

TEST(DailyRewardsConfigTest, ARotationHasExactlySevenDays) {
    auto config = json::LoadAsset<DailyRewardsConfig>("config/daily_rewards.json");
    EXPECT_THROW(config.MappingOf(config.MaxRewardDays() + 1), ArgumentOutOfRangeException);

    for (const size_t days : {6, 8}) {
        config.Rotations.back().resize(days);
        EXPECT_THROW(config.Validate(), Exception);
    }
}

TEST(WhatsNewRepositoryTest, ListsUnseenUpdatesNewestFirst) {
    const WhatsNewConfig config{{{"a", "1.0"}, {"b", "1.1"}, {"c", "1.2"}}};
    WhatsNewSavegame savegame{.IsAppFreshInstalled = false};
    // "a" is recorded as unseen and "c" has no record, so both are listed; "b" was seen and is
    // left out.
    savegame.SeenUpdates["a"] = false;
    savegame.SeenUpdates["b"] = true;

    EXPECT_THAT(WhatsNewRepository({config, savegame}).NewUpdates(),
                ElementsAre(Field(&WhatsNewUpdateEntity::Id, "c"), Field(&WhatsNewUpdateEntity::Id, "a")));
}

}  // namespace
}  // namespace homeroom
