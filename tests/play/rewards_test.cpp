/*
 * Checks what the player is given for watching videos, for coming back each day and after an
 * update, and when the game asks for a rating. Each test first adjusts the prepared savegame, then
 * calls Play(), and from there moves time with Wait(), StayAway() or PlayAgain(). Many rules
 * depend on the local date, so the fixture sets the local time apart from UTC and offers a way to
 * stop just short of midnight. The ladder and daily gift fixtures build on this one, and
 * ClaimedAhead uses both rewards together.
 */
#include "app/ads/ad_service.h"
#include "app/ads/no_ads_service.h"
#include "game/areas/construction/constructable_area_model.h"
#include "game/characters/staff/staff_config.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/economy/idle/idle_cash_per_second_provider.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/shop/ad_bubbles/ad_bubble_model.h"
#include "game/shop/ads/ads_config.h"
#include "game/shop/consecutive_ads/consecutive_ad_model.h"
#include "game/shop/daily_rewards/daily_rewards_config.h"
#include "game/shop/daily_rewards/daily_rewards_model.h"
#include "game/shop/whats_new/whats_new_savegame.h"
#include "game/tutorials/persistence/tutorial_persistence.h"
#include "platform/device/notifications.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"
#include "ui/panels/panel_management_service.h"

namespace homeroom {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Rewards : public PlayTest {
protected:
    void SetUp() override {
        // Five hours behind UTC, the two dates differ from 19:00 local time on, so a rule that
        // used the UTC date would give itself away.
        Options().Start.UtcOffset = TimeSpan::FromHours(-5);
        _savegame.TutorialsDone();
    }

    // Stopping the clock does not stop the local time: tests still cross midnight with Wait()
    // after this.
    void Play() {
        StartLevel(_savegame.ToJson());
        StopClock();
    }
    // Goes on from what the game itself has saved, not from _savegame. A negative time away
    // restarts with the clock turned back.
    void PlayAgain(double secondsAway = 0) {
        RestartLevel(secondsAway);
        Wait(1);
    }

    // Waits for the idle cash button, so it suits only an absence that brings up that panel. Tests
    // that turn the clock back call Away() directly.
    void StayAway(double seconds) {
        Away(seconds);
        TapWhenReady("collectIdleCashButton");
        Wait(0.3);
    }
    // At 10:00 midnight is 50400 seconds off, so the player stays away for 50395. Collecting the
    // cash uses up a little of the last 5 seconds, and a Wait(8) afterwards is sure to cross
    // midnight.
    void StayAwayUntilJustBeforeMidnight() {
        const DateTime now = Get<Loop>().LocalNow();
        StayAway((now.Date().AddDays(1) - now).TotalSeconds() - 5);
    }
    void UntilOverlay() {
        Until([this] { return IsOpen("RewardOverlay"); });
        Wait(1);
    }
    void CloseOverlay() {
        Tap("tapToClose");
        Wait(1);
    }

    // Changes count only until Play(), which turns it into the JSON that the level starts from.
    PreparedSavegame _savegame;
};

using AdBubbles = Rewards;

TEST_F(AdBubbles, GemsArePaidOnceForAFinishedVideo) {
    Play();
    const double before = Gems();
    TapWhenReady("gemsAdBubble");
    // Skipping the video ends it early, so the gems must stay as they were.
    TapWhenReady("advertSkipButton");
    Wait(1);
    EXPECT_EQ(Gems(), before);

    // Going offline takes the bubble away. Back online, the test waits for an ad to be ready, and
    // this time lets the video run until the reward appears.
    SetOnline(false);
    Until([this] { return !CanTap("gemsAdBubble"); });
    SetOnline(true);
    Until([this] { return Get<IAdService>().IsAdReady().Value(); });
    TapWhenReady("gemsAdBubble");
    UntilOverlay();
    const AdsConfig config = Get<AdsConfig>();
    EXPECT_EQ(Gems(), before + config.GemsAmount);

    Tap("claimLadderButton");
    // One finished video reaches only the first tier, so the second tap must add nothing and must
    // leave the overlay open.
    Tap("claimLadderButton");
    EXPECT_EQ(Gems(), before + config.GemsAmount + config.Ladder().front().GemRewardAmount);
    EXPECT_TRUE(IsOpen("RewardOverlay"));

    PlayAgain();
    EXPECT_FALSE(CanTap("gemsAdBubble"));
}

TEST_F(AdBubbles, CashComesBackAfterEachIntervalEvenUnderTheOverlay) {
    Play();
    Get<INoAdsService>().SetCanSkipAds(true);
    const double interval = Get<AdsConfig>().Interval.TotalSeconds();
    const double amount =
        std::floor(Get<AdsConfig>().FactorPerSecond * Get<IIdleCashPerSecondProvider>().IdleCashPerSecond().Value());
    const double before = Cash();

    // Five seconds short of the interval the bubble must still be missing; the tap after that
    // waits for it.
    Wait(interval - 5);
    EXPECT_FALSE(CanTap("instantCashAdBubble"));
    TapWhenReady("instantCashAdBubble");
    UntilOverlay();
    // A second tap right after the payout must not pay again.
    Tap("instantCashAdBubble");
    EXPECT_EQ(Cash(), before + amount);

    // The interval runs on under the open overlay, so the next bubble is there as soon as the
    // overlay closes.
    Wait(interval);
    CloseOverlay();
    Tap("instantCashAdBubble");
    EXPECT_EQ(Cash(), before + 2 * amount);
    UntilOverlay();
    CloseOverlay();
    EXPECT_FALSE(CanTap("instantCashAdBubble"));
}

TEST_F(AdBubbles, WaitForTheEndOfTheIntroduction) {
    Play();
    // Brings the bubble up without waiting for the interval, which shows that it is unlocked
    // before the tutorial is reopened.
    Get<ICheatInstantCashAdBubble>().ShowBubble();
    Until("instantCashAdBubble");

    // Reopening the tutorial in the running level must lock both bubbles at once, without a
    // restart.
    Get<ITutorialPoolPersistence>()[TutorialType::Introduction4Tutorial].IsCompleted().SetValue(false);
    EXPECT_FALSE(Get<IInstantCashAdModel>().AdAvailableAndUnlocked().Value());
    EXPECT_FALSE(Get<IInstantGemsAdModel>().AdAvailableAndUnlocked().Value());
}

class Ladder : public Rewards {
protected:
    IConsecutiveAdModel& Model() { return Get<IConsecutiveAdModel>(); }

    // The result callback does nothing: the ladder has to count the videos by itself, whatever
    // placement they were played for. The tests read the count right after this returns, without
    // waiting.
    void Watch(int videos) {
        Get<INoAdsService>().SetCanSkipAds(true);
        for (int video = 0; video < videos; ++video) {
            Get<IAdService>().PlayRewardedVideo(
                RewardedVideoPlacement::SkipBuildTime, [](RewardedVideoResult) {}, _subscriptions);
        }
    }
};

TEST_F(Ladder, CountsUpToItsTopAndPaysEachTierOnce) {
    Play();
    const auto tiers = Get<AdsConfig>().Ladder();
    double gems = Gems();
    // Nothing has been watched yet, so this must pay nothing. If it did, the running total below
    // would be off from the first tier on.
    Model().ClaimReward();
    // Three videos more than the top tier needs, to show that the count stops at the top.
    Watch(tiers.back().RequiredAds + 3);
    EXPECT_EQ(Model().AdsWatched().Value(), tiers.back().RequiredAds);

    TapWhenReady("adBoostButton");
    for (const auto& tier : tiers) {
        TapWhenReady("claimLadderButton");
        // The expected total grows inside the check, so each tier is measured from the sum of
        // those before it.
        EXPECT_EQ(Gems(), gems += tier.GemRewardAmount);
    }
    // With all tiers claimed, a further video neither counts nor pays.
    Watch(1);
    Model().ClaimReward();
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Model().AdsWatched().Value(), 0);
    EXPECT_TRUE(Sees("all of today's gems"));

    // The claims must survive the restart, while the gem bubble goes on paying for its own video.
    PlayAgain();
    EXPECT_TRUE(Model().AllRewardsClaimed().Value());
    TapWhenReady("gemsAdBubble");
    UntilOverlay();
    EXPECT_FALSE(Sees("all of today's gems"));
}

TEST_F(Ladder, StartsOverOnALaterDateAndKeepsUnclaimedVideos) {
    Play();
    const auto first = Get<AdsConfig>().Ladder().front();
    // Twice what the first tier needs: one claim uses that tier up, and the rest of the videos
    // stay unclaimed.
    Watch(2 * first.RequiredAds);
    Model().ClaimReward();

    StayAwayUntilJustBeforeMidnight();
    // Before midnight the next tier is not reached yet. After it the ladder is back at the first
    // tier, which the videos kept from yesterday already satisfy.
    EXPECT_FALSE(Model().Claimable().Value());
    Wait(8);
    EXPECT_EQ(Model().NextRewardAmount().Value(), first.GemRewardAmount);
    EXPECT_TRUE(Model().Claimable().Value());

    Model().ClaimReward();
    // The claim moved the ladder past its first tier, so finding that tier again after a day shows
    // a fresh start.
    StayAway(WholeDay);
    EXPECT_EQ(Model().NextRewardAmount().Value(), first.GemRewardAmount);
}

class DailyRewards : public Rewards {
protected:
    IDailyRewardsModel& Model() { return Get<IDailyRewardsModel>(); }

    // Claims through the panel, by the collect button or by a day's own card, and closes it again
    // so that the next step finds the way clear.
    void Claim(std::string_view target = "collectDailyRewardButton") {
        TapWhenReady("dailyRewardsButton");
        TapWhenReady(target);
        TapWhenReady("closeButton");
    }
};

TEST_F(DailyRewards, GoThroughEveryRotationAndStartOver) {
    Play();
    const auto& config = Get<DailyRewardsConfig>();
    for (int day = 1; day <= config.MaxRewardDays(); ++day) {
        SCOPED_TRACE(day);
        // Read before collecting, because a teacher is replaced by the fallback reward once it has
        // been claimed.
        const RewardItem reward = Model().GetRewardItem(day);
        const double cash = Cash();
        const double gems = Gems();
        ASSERT_TRUE(Model().CanCollect().Value());
        // The last day of each rotation and the one after it are claimed on their cards.
        const int slot = day - config.FirstDayOfRotation(day) + 1;
        // In a rotation that starts on day 8, day 8 has slot 1 and day 14 has slot 7. The days
        // between are collected through the model, which is quicker.
        if (slot == 1 || slot == 7) {
            Claim("day" + std::to_string(slot));
        } else {
            Model().Collect();
        }

        ASSERT_EQ(Model().CurrentDay().Value(), day + 1);
        EXPECT_FALSE(Model().CanCollect().Value());
        // Gems are compared exactly. For cash only the increase is checked, and it must happen for
        // the two cash rewards and for no other.
        EXPECT_EQ(Gems() - gems, reward.GameItemType == GameItemType::Gems ? reward.Amount : 0);
        EXPECT_EQ(Cash() > cash,
                  reward.GameItemType == GameItemType::Cash || reward.GameItemType == GameItemType::InstantCash);
        if (reward.GameItemType == GameItemType::Teachers) {
            EXPECT_EQ(Model().GetRewardItem(day).GameItemId, config.FallbackMapping.GameItemId);
        }
        // Stops without leaving the last day, so that the panel can be looked at below before the
        // count starts over.
        if (day == config.MaxRewardDays()) break;
        // A week's absence after day 3 must cost nothing: the next round still expects to collect
        // day 4.
        Away(day == 3 ? 7 * WholeDay : WholeDay);
        // Coming back can open panels of its own, which would be in the way of the next claim.
        Get<IPanelManagementService>().CloseAllPanels();
    }
    EXPECT_TRUE(Get<IStaffPersistenceRepository>().Contains(Get<StaffConfig>().CustomTeacherForSubTypeId(1).Id()));

    TapWhenReady("dailyRewardsButton");
    Until("closeButton");
    EXPECT_TRUE(Sees("Day 3"));
    EXPECT_TRUE(Sees("Big Gem Reward"));
    // One day after the last reward the count is back at 1 and there is a gift to collect.
    PlayAgain(WholeDay);
    EXPECT_EQ(Model().CurrentDay().Value(), 1);
    EXPECT_TRUE(Model().CanCollect().Value());
}

TEST_F(DailyRewards, FollowTheLocalDate) {
    Play();
    StayAwayUntilJustBeforeMidnight();
    TapWhenReady("dailyRewardsButton");
    TapWhenReady("collectDailyRewardButton");
    // The second tap must not claim tomorrow's gift, so the current day moves on to 2 and no
    // further.
    Tap("collectDailyRewardButton");
    Wait(0.5);
    EXPECT_TRUE(Sees("Come back tomorrow!"));
    EXPECT_EQ(Model().CurrentDay().Value(), 2);

    // The panel stays open across local midnight, which is 05:00 UTC, so the new gift can only
    // come from the change of the local date.
    Until("day2", 8);
    Tap("collectDailyRewardButton");
    EXPECT_EQ(Model().CurrentDay().Value(), 3);

    // Late in the local day, when it is already the next one in UTC.
    PlayAgain(23 * Hour);
    // Just after midnight plus 23 hours is about 23:00, or 04:00 UTC on the following date.
    // Today's gift is taken, so there must be none.
    EXPECT_FALSE(Model().CanCollect().Value());
    ExpectError("Provided timestamp lies in future");
    // Three days back, the last claim lies in the future. That is logged as an error and must not
    // unlock a gift.
    Away(-3 * WholeDay);
    EXPECT_FALSE(Model().CanCollect().Value());
}

TEST_F(DailyRewards, AClaimMovesTheReminderToTheNextDay) {
    Options().Platform = device::RuntimePlatform::Android;
    _savegame.Data().DailyRewardsSavegame.CurrentDay = 99;
    Play();
    Claim();
    StayAway(20 * Hour);
    Claim();

    std::vector<double> reminders;
    for (const auto& intent : Get<device::NotificationStandIn>().Scheduled()) {
        if (intent.Content.Title != "A gift for you!") continue;
        reminders.push_back((intent.Content.FireTime - Get<Loop>().LocalNow()).TotalSeconds());
    }
    // The first claim's reminder would be due in 4 hours, after 20 of its 24. Only one may be
    // left, a full day after the second claim.
    EXPECT_THAT(reminders, testing::ElementsAre(testing::DoubleNear(WholeDay, 5)));
}

// One case for the test below: how many days the clock runs ahead, and whether it is put right
// between two sessions or in the running game. Name becomes the end of the test's name.
struct ClockAhead {
    std::string Name;
    int Days = 0;
    bool IsPutRightWhileClosed = false;
};

/// The daily gift and the gem ladder, claimed with the clock ahead, and then with the clock put right.
class ClaimedAhead : public Ladder, public testing::WithParamInterface<ClockAhead> {
protected:
    IDailyRewardsModel& Gifts() { return Get<IDailyRewardsModel>(); }
};

TEST_P(ClaimedAhead, CountsAsClaimedTodayAndStartsOverAtMidnight) {
    const ClockAhead& ahead = GetParam();
    const double seconds = ahead.Days * WholeDay;
    Play();
    // Being away for that long puts the clock ahead, so all the claims that follow carry a future
    // time.
    StayAway(seconds);
    TapWhenReady("dailyRewardsButton");
    TapWhenReady("collectDailyRewardButton");
    TapWhenReady("closeButton");
    const auto tiers = Get<AdsConfig>().Ladder();
    Watch(tiers.back().RequiredAds);
    // Each call claims one tier, so it takes as many calls as there are tiers.
    for (size_t tier = 0; tier < tiers.size(); ++tier) {
        Model().ClaimReward();
    }
    ASSERT_TRUE(Model().AllRewardsClaimed().Value());

    // Announced before the clock goes back, since the claims then lie in the future and the error
    // is logged.
    ExpectError("Provided timestamp lies in future");
    if (ahead.IsPutRightWhileClosed) {
        PlayAgain(-seconds);
    } else {
        Away(-seconds);
    }
    EXPECT_FALSE(Gifts().CanCollect().Value());
    EXPECT_TRUE(Model().AllRewardsClaimed().Value());

    const DateTime now = Get<Loop>().LocalNow();
    // This is the next midnight by the corrected clock. In the AYear case the rewards must be back
    // after one night, not after 365 days.
    Away((now.Date().AddDays(1) - now).TotalSeconds() - 5);
    Wait(8);
    EXPECT_TRUE(Gifts().CanCollect().Value());
    // The gift claimed ahead of time still counts, so the second one is next.
    EXPECT_EQ(Gifts().CurrentDay().Value(), 2);
    EXPECT_FALSE(Model().AllRewardsClaimed().Value());
    EXPECT_EQ(Model().NextRewardAmount().Value(), tiers.front().GemRewardAmount);
}

INSTANTIATE_TEST_SUITE_P(Rewards, ClaimedAhead,
                         testing::Values(ClockAhead{"ADay", 1}, ClockAhead{"AYear", 365},
                                         ClockAhead{"AYearUntilARestart", 365, true}),
                         [](const auto& info) { return info.param.Name; });

class WhatsNew : public Rewards {
protected:
    /// With a savegame from before the last update.
    void PlayAfterAnUpdate() {
        // A savegame that is not from a fresh install is what makes the news appear.
        _savegame.Data().WhatsNewSavegame.IsAppFreshInstalled = false;
        Play();
        Until("whatsNewOkButton");
    }
};

TEST_F(WhatsNew, IsNoNewsToANewPlayer) {
    Play();
    EXPECT_FALSE(IsOpen("WhatsNew"));
    PlayAgain();
    EXPECT_FALSE(IsOpen("WhatsNew"));
}

TEST_F(WhatsNew, ComesBackUntilItHasBeenClosed) {
    PlayAfterAnUpdate();
    EXPECT_TRUE(Sees("Version 1.0.0"));
    EXPECT_FALSE(FindTarget("nextUpdateButton"));

    // Quitting is not reading.
    PlayAgain();
    // Closing the panel is what counts as having seen it, so the restart after this must not show
    // it.
    TapWhenReady("closeButton");
    PlayAgain();
    EXPECT_FALSE(IsOpen("WhatsNew"));
}

TEST_F(WhatsNew, IsShownOnceEvenWhenAnotherPanelTakesItsPlace) {
    PlayAfterAnUpdate();
    // An hour away brings up the idle cash panel, which takes the place of the news.
    PlayAgain(Hour);
    TapWhenReady("collectIdleCashButton");
    Wait(2);
    // No panel may be left and the update must be marked as seen, although nobody closed the news.
    EXPECT_THAT(Report().Panels, IsEmpty());
    EXPECT_TRUE(Get<WhatsNewSavegame>().SeenUpdates.at("1"));
    PlayAgain();
    EXPECT_FALSE(IsOpen("WhatsNew"));
}

class RateUs : public Rewards {
protected:
    // The base class prepares the savegame first; this adds the money and reputation for a second
    // classroom and marks the rating panel as not yet seen.
    void SetUp() override {
        Rewards::SetUp();
        _savegame.Rich().WithReputation(200).Data().RateUsSavegame.HasSeenRateUsPanel = false;
    }

    void BuildSecondClassroom() {
        Get<IConstructableAreaModelRepository>().ById(AreaGlossary::Classroom2).StartConstruction();
    }
};

TEST_F(RateUs, FallsBackOnTheStorePage) {
    Play();
    // With the review service failing, a yes must end on the store page and still be remembered as
    // asked.
    SetFailing(device::Service::Review, true);
    ExpectError("In App Review Failed");
    BuildSecondClassroom();
    TapWhenReady("rateYesButton");
    Wait(1);
    EXPECT_THAT(Journal(), Contains(HasSubstr("shell: open https://example.org/homeroom")));
    EXPECT_TRUE(Get<RateUsSavegame>().HasSeenRateUsPanel);
}

TEST_F(RateUs, AsksADispleasedPlayerForAMail) {
    Play();
    BuildSecondClassroom();
    TapWhenReady("rateNoButton");
    TapWhenReady("feedbackYesButton");
    EXPECT_THAT(Journal(), Contains(HasSubstr("mailto:")));
    EXPECT_THAT(Report().Panels, IsEmpty());
}

TEST_F(RateUs, DoesNotAskTwice) {
    _savegame.Data().RateUsSavegame.HasSeenRateUsPanel = true;
    Play();
    BuildSecondClassroom();
    Wait(1);
    EXPECT_THAT(Report().Panels, Not(Contains(HasSubstr("RateUs"))));
}

}  // namespace
}  // namespace homeroom
