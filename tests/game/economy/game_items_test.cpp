/*
 * Checks how owned items are stored, what effects and pictures they have, and how reputation is
 * turned into funding. Item tests fill the savegame in _items before they first resolve a service,
 * then change amounts through Item().
 */
#include "game/economy/funding/funding_config.h"
#include "game/economy/game_items/game_item_data.h"
#include "game/economy/game_items/game_items_config.h"
#include "game/economy/idle/max_idle_time_provider.h"
#include "support/economy_test.h"

namespace homeroom {
namespace {

constexpr int NoAds = 1;
constexpr int TwoMoreIdleHours = 2;
constexpr int Gems = 8;

using GameItems = EconomyTest;

TEST_F(GameItems, AreStoredFromTheirFirstChangeAndNeverBelowZero) {
    _items.GameItemSavegames = {{TwoMoreIdleHours, {3}}, {999, {7}}};
    // Nothing is owned, so the amount stays at zero and no record is created. Below, 3 - 5
    // likewise ends at 0.
    Item(NoAds).DeductAmount(1);
    EXPECT_FALSE(_items.GameItemSavegames.contains(NoAds));

    Item(NoAds).AddAmount(1);
    Item(TwoMoreIdleHours).DeductAmount(5);
    EXPECT_EQ(_items.GameItemSavegames.at(NoAds).Amount, 1);
    EXPECT_EQ(_items.GameItemSavegames.at(TwoMoreIdleHours).Amount, 0);
    EXPECT_EQ(_items.GameItemSavegames.at(999).Amount, 7) << "An item that the table no longer has is kept";
    EXPECT_THROW(Item(Gems), KeyNotFoundException);
}

TEST_F(GameItems, TakeEffectWhileTheyAreOwned) {
    _items.GameItemSavegames = {{NoAds, {1}}};
    _container.Bind<MaxIdleTimeProvider>();
    const auto& caps = Record(Resolve<MaxIdleTimeProvider>().MaxIdleTime());
    EXPECT_TRUE(Resolve<INoAdsService>().CanSkipAds().Value());

    // The cap rises from two hours to four with the first one. The second emits nothing: owning
    // more than one does not add further hours.
    Item(TwoMoreIdleHours).AddAmount(1);
    Item(TwoMoreIdleHours).AddAmount(1);
    EXPECT_THAT(caps, testing::ElementsAre(7200, 14400));
    EXPECT_EQ(Resolve<MaxIdleTimeProvider>().MaxPotentialIdleTime(), 24 * 3600);
}

TEST_F(GameItems, EachHasAPictureAndGemsGrowWithTheirAmount) {
    const auto& data = Resolve<GameItemData>();
    const auto& config = Resolve<GameItemsConfig>();
    for (const int id : data.ItemIds()) {
        const bool isTeacher = data.GetItemType(id) == GameItemType::Teachers;
        EXPECT_NE(isTeacher ? config.GetTeacherSprite(data.GetItemSubType(id)) : config.GetItemSprite(id), "");
    }
    // 100 is the first amount of the second picture. Amounts below zero get the lowest picture,
    // and very large ones the highest.
    for (const auto& [gems, sprite] : {std::pair{-1, "gems_1"}, {99, "gems_1"}, {100, "gems_2"}, {99999, "gems_6"}}) {
        EXPECT_EQ(config.GetGemSprite(gems), sprite);
    }
}

TEST(Funding, TakesTheHighestTierReachedWhateverTheirOrder) {
    // Two tiers share the reputation 50, and the one listed first gives the funding, 25. The
    // search for the next increase goes by funding instead: above 25 comes 30, still at 50; above
    // 30 comes 60, at 100; above 60 there is none.
    const FundingConfig config{{{100, 60}, {0, 10}, {50, 25}, {50, 30}}};
    for (const auto& [reputation, funding] : {std::pair{0.0, 10}, {49.9, 10}, {50, 25}, {500, 60}}) {
        EXPECT_EQ(config.GetFundingForReputation(reputation), funding) << reputation;
    }
    EXPECT_THROW(config.GetFundingForReputation(-1), ArgumentOutOfRangeException);

    EXPECT_EQ(config.GetReputationForNextFundingIncrease(25), 50);
    EXPECT_EQ(config.GetReputationForNextFundingIncrease(30), 100);
    EXPECT_EQ(config.GetReputationForNextFundingIncrease(60), std::nullopt);
}

}  // namespace
}  // namespace homeroom
