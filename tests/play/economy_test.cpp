/*
 * Plays through the ways in which cash, gems, boosts and time away turn into money, and checks
 * that nothing is paid twice or lost when the game is reloaded, quit or killed in between. Most
 * tests start from a level with the tutorials done, move the clock with Away, collect the offer
 * and compare the balance with an amount worked out from the current idle rate. The parameterized
 * suites repeat the same story for different interruptions or stored boosts.
 */
#include "app/scenes/scene_management_service.h"
#include "core/formatting/time_formatter.h"
#include "game/areas/views/school_areas_view.h"
#include "game/characters/staff/staff_config.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/economy/ad_boost/ad_boost_hud_button_view.h"
#include "game/economy/ad_boost/ad_timed_boost_model.h"
#include "game/economy/boosts/boost_pool.h"
#include "game/economy/boosts/boost_savegame.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/economy/funding/cash_income_model.h"
#include "game/economy/funding/funding_model.h"
#include "game/economy/game_items/game_item_data.h"
#include "game/economy/game_items/game_item_processor_facade.h"
#include "game/economy/game_items/game_item_visual_resources_provider.h"
#include "game/economy/idle/idle_cash_per_second_provider.h"
#include "game/economy/idle/idle_savegame.h"
#include "game/economy/idle/max_idle_time_provider.h"
#include "game/economy/packages/igp_package_model.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/progress/progress_model.h"
#include "game/school_day/schools/school_persistence.h"
#include "game/school_day/statistics/statistics_persistence.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"
#include "ui/camera/game_camera_controller.h"
#include "ui/localization/localization_keys.h"

namespace homeroom {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The balance that the prepared level begins with; Earned subtracts it, so a different start would
// shift the expected sums.
constexpr double StartingCash = 500;
// This and the constants down to Teacher are ids of game items, not amounts: HalfAgainTheIncome is
// item 6. Some tests add 1 to an id to get the next item of the same kind.
constexpr int NoAds = 1;
constexpr int TwoMoreIdleHours = 2;
constexpr int HalfAgainTheIncome = 6;
constexpr int GemsItem = 8;
constexpr int Teacher = 500;

class Economy : public PlayTest {
protected:
    void SetUp() override { StartLevel(PreparedSavegame().TutorialsDone().ToJson()); }

    double Earned() { return Cash() - StartingCash; }
    // Rounds down to whole cash: at 1.25 a second, 30 seconds give 37.5 and so 37. The rate is
    // read at the time of the call, so a boost or building that changes it changes the result.
    double IdleCashFor(double seconds) {
        return std::floor(Get<IIdleCashPerSecondProvider>().IdleCashPerSecond().Value() * seconds);
    }
    void Grant(int itemId, double amount = 1) {
        Get<IGameItemProcessorFacade>().Process(Get<GameItemData>().CreateReward(itemId, amount));
    }

    void WaitForTimedSave() { Wait(10.5); }

    bool IsIdleCashOffered() { return IsOpen("IdleCashPanel"); }
    void Collect() {
        TapWhenReady("collectIdleCashButton");
        Wait(0.5);
    }

    void Reload() {
        Get<ISceneManagementService>().ReloadGameScene();
        UntilLevel();
    }
    // Ends the game by Kill instead of an ordinary quit, so the new start has only what had been
    // saved by then.
    void KillAndStart() {
        Kill();
        RestartLevel();
    }
};

TEST_F(Economy, DayPaysEachOfItsHoursAndOneForTheNight) {
    const auto now = Get<IGameTimeProvider>().CurrentTime();
    // A fixed copy of the starting time, while now keeps following the clock.
    const DateTime morning = now.Value();
    ASSERT_EQ(Earned(), 0) << "Loading the level is no hour of work";

    std::vector<int> paidAt;
    double due = 0;
    // Adds up the funding in force at each payment, so the expected sum stays right even if the
    // funding changes during the day.
    const auto record = [&] {
        paidAt.push_back(now.Value().Hour());
        due += Get<IFundingModel>().CurrentFundings().Value();
    };
    Get<ICashIncomeModel>().OnIncomePaid().Subscribe(record).AddTo(_subscriptions);
    Get<IGameTimeModifier>().SetGameTimeScale(10);
    Until([&] { return now.Value().Date() > morning.Date(); });
    // Ends the recording before the results are compared. The callback also refers to local
    // variables, so it must not outlive the test body.
    _subscriptions.Dispose();

    // Eight payments on the hours from 9 to 16, then a single one for the whole night, made at 8
    // the next morning.
    EXPECT_THAT(paidAt, testing::ElementsAre(9, 10, 11, 12, 13, 14, 15, 16, 8));
    EXPECT_EQ(Earned(), due);
}

TEST_F(Economy, CashChangesByWholeAmountsAndGemsByExactOnes) {
    auto& cash = Get<ICashPersistence>();
    cash.AddCash(99.9);
    cash.DeductCash(2.5);
    Grant(GemsItem, 2.5);
    // The error has to be announced before the call that raises it.
    ExpectError("Added cash with a negative amount.");
    cash.AddCash(-3.5);

    RestartLevel();
    // Each cash change is rounded down by itself: 99.9 adds 99, 2.5 takes 2, and -3.5 becomes -4,
    // which leaves 93. The gems keep their fraction, and the lifetime statistic counts the
    // unrounded 96.4 without the deduction.
    EXPECT_EQ(Earned(), 99 - 2 - 4);
    EXPECT_EQ(Gems(), 2.5);
    EXPECT_DOUBLE_EQ(Get<IStatisticsPersistence>().CashEarnedLifetime().Value(), 99.9 - 3.5);
}

enum class Interruption { None, Reload, Quit, Kill, KillAfterSave };

std::string InterruptionName(const testing::TestParamInfo<Interruption>& info) {
    switch (info.param) {
        case Interruption::None: return "None";
        case Interruption::Reload: return "Reload";
        case Interruption::Quit: return "Quit";
        case Interruption::Kill: return "Kill";
        case Interruption::KillAfterSave: return "KillAfterSave";
    }
    // Reached only by a value outside the enumeration; the index still gives the test a name of
    // its own.
    return std::to_string(info.index);
}

class ThreeHoursAway : public Economy, public testing::WithParamInterface<Interruption> {
protected:
    void Interrupt() {
        StopClock();
        switch (GetParam()) {
            case Interruption::None: return;
            case Interruption::Reload: return Reload();
            case Interruption::Quit: return RestartLevel();
            // Differs from Kill only in what has been saved before the end, hence the shared path.
            case Interruption::KillAfterSave: WaitForTimedSave(); [[fallthrough]];
            case Interruption::Kill: return KillAndStart();
        }
    }
};

TEST_P(ThreeHoursAway, PaysTheCapOnce) {
    // Three hours away pay for two, the cap without any extension.
    const double capped = IdleCashFor(2 * Hour);
    Away(3 * Hour);
    ASSERT_TRUE(IsIdleCashOffered());

    // Once with the cash on offer, then with it collected. A crash may lose the collection, and then offers it again.
    for (int round = 0; round < 2; ++round) {
        Interrupt();
        // Whether the offer is still there depends on the interruption and the round. Collecting
        // it only if present lets the same loop demand one single payment in every case.
        if (IsIdleCashOffered()) Collect();
        EXPECT_EQ(Earned(), capped) << "Round " << round;
    }
    // A last ordinary restart must neither offer the cash again nor change the balance.
    RestartLevel();
    EXPECT_FALSE(IsIdleCashOffered());
    EXPECT_EQ(Earned(), capped);
}

INSTANTIATE_TEST_SUITE_P(Economy, ThreeHoursAway,
                         testing::Values(Interruption::None, Interruption::Reload, Interruption::Quit,
                                         Interruption::Kill, Interruption::KillAfterSave),
                         InterruptionName);

// The same interruptions, while the clock is an hour behind.
using ClockSetBack = ThreeHoursAway;

TEST_P(ClockSetBack, PaysNoHourTwice) {
    ExpectError("Provided timestamp lies in future");
    for (int round = 0; round < 10; ++round) {
        // Each round ends at the time at which it began, so nothing is due. If every return of the
        // clock were paid, ten rounds would bring ten hours.
        Away(-Hour);
        Interrupt();
        Away(Hour);
        ASSERT_FALSE(IsIdleCashOffered()) << "Round " << round;
    }
    EXPECT_EQ(Get<IdleSavegame>().OfflineSeconds, 0);

    // Only the time beyond the latest that the game has seen is paid.
    StopClock();
    const double before = Cash();
    // One hour back and two forward end one hour beyond the latest time seen, and that hour alone
    // is paid. The tolerance of 30 seconds' cash covers the time that passes during the steps.
    Away(-Hour);
    Away(2 * Hour);
    Collect();
    EXPECT_NEAR(Cash() - before, IdleCashFor(Hour), IdleCashFor(30));
}

TEST_P(ClockSetBack, AClockThatWasAheadHoldsBackNoMoreThanTheCap) {
    ExpectError("Provided timestamp lies in future");
    // The expected hours below hold only for this cap.
    ASSERT_EQ(Get<IMaxIdleTimeProvider>().MaxIdleTime().Value(), 2 * Hour);
    // Three hours away after the clock was put right: up to the cap of two hours ahead, only the time beyond it pays.
    struct Ahead {
        double Seconds;
        double PaidSeconds;
    };
    // At 1.5 hours ahead, three hours away end 1.5 hours beyond the latest time seen, and those
    // are paid. A day or a year ahead lies beyond the cap and holds nothing back, so the three
    // hours pay the capped two.
    for (const auto& [ahead, paid] :
         {Ahead{WholeDay, 2 * Hour}, Ahead{365 * WholeDay, 2 * Hour}, Ahead{1.5 * Hour, 1.5 * Hour}}) {
        SCOPED_TRACE(testing::Message() << ahead / Hour << " hours ahead");
        // Lets the game see the later time and clears the offer that this brings, so that only the
        // absence after the correction is measured.
        Away(ahead);
        Collect();
        Away(-ahead);
        Interrupt();
        const double before = Cash();
        Away(3 * Hour);
        Collect();
        EXPECT_NEAR(Cash() - before, IdleCashFor(paid), IdleCashFor(30));
    }
}

INSTANTIATE_TEST_SUITE_P(Economy, ClockSetBack,
                         testing::Values(Interruption::None, Interruption::Reload, Interruption::Quit,
                                         Interruption::Kill, Interruption::KillAfterSave),
                         InterruptionName);

TEST_F(Economy, TimePlayedIsNeverPaidAsTimeAway) {
    // Runs the hour through the game loop, as time played, where Away would make it an absence.
    const auto playForAnHour = [this] {
        StopClock();
        Engine().Loop().Step(TimeSpan::FromSeconds(Hour));
    };
    playForAnHour();
    KillAndStart();
    EXPECT_FALSE(IsIdleCashOffered());

    playForAnHour();
    Reload();
    EXPECT_FALSE(IsIdleCashOffered());

    // A minute away is too short to bring an offer, and none of it is kept for later.
    Away(60);
    EXPECT_FALSE(IsIdleCashOffered());
    EXPECT_EQ(Get<IdleSavegame>().OfflineSeconds, 0);
}

TEST_F(Economy, QuittingInTheBackgroundKeepsTheAbsence) {
    // The clock moves on while the game is paused and it is never resumed, so the three hours can
    // be recognized only after the restart. They pay the capped two.
    Engine().Loop().Pause();
    Engine().Loop().SetUtcNow(Engine().Loop().UtcNow().AddHours(3));
    RestartLevel();
    Collect();
    EXPECT_EQ(Earned(), IdleCashFor(2 * Hour));
}

TEST_F(Economy, SecondAbsenceRenewsTheOfferWithTheBoostOfTheFirst) {
    Get<IAdTimedBoostModel>().AddBoostTime();
    Away(Hour);
    Away(Hour / 2);
    Until("collectIdleCashButton");
    // Both absences are added into one offer of 1.5 hours. The advert's boost doubles the first
    // half hour, which gives the worth of 2 hours: 2 times 0.5, plus 1.
    EXPECT_TRUE(Sees("1h 30m"));
    Collect();
    EXPECT_NEAR(Earned(), IdleCashFor(2 * Hour), 2) << "Half an hour doubled, and one more";
}

TEST_F(Economy, HigherCapCountsOnlyUntilTheCashIsCollected) {
    Away(5 * Hour);
    Grant(TwoMoreIdleHours);
    TapWhenReady("closeButton");
    // The extension raises the cap from 2 to 4 hours while the offer is still open, so four of the
    // five hours are paid. Closing the panel collects as well. The larger extension granted
    // afterwards does not bring back the fifth hour.
    EXPECT_EQ(Earned(), IdleCashFor(4 * Hour));

    Grant(TwoMoreIdleHours + 1);
    RestartLevel();
    EXPECT_EQ(Earned(), IdleCashFor(4 * Hour));
}

TEST_F(Economy, IdleCashThatAPanelOfTheHudCoversComesBackAfterIt) {
    Away(3 * Hour);
    Until("collectIdleCashButton");
    TapWhenReady("settingsButton");
    TapWhenReady("closeButton");
    Wait(0.5);
    ASSERT_TRUE(IsIdleCashOffered());
    Collect();
    EXPECT_EQ(Earned(), IdleCashFor(2 * Hour));
}

TEST_F(Economy, AdvertDoublesIdleCashEvenIfThePlayerLeavesDuringIt) {
    StopClock();
    Away(3 * Hour);
    TapWhenReady("doubleIdleCashButton");
    Wait(1);
    // Three hours already exceed the cap, so the extra hour adds nothing and the doubled sum stays
    // at the worth of four hours.
    Away(Hour);
    TapWhenReady("collectDoubledCashButton");
    EXPECT_EQ(Earned(), 2 * IdleCashFor(2 * Hour));
    EXPECT_FALSE(IsIdleCashOffered());
}

TEST_F(Economy, AdvertBoostDoublesIncomeUntilItRunsOut) {
    // Fetches the provider anew on each call, because the level is restarted between the calls.
    const auto factor = [this] { return Get<IBoostInformationProvider>().BoostFactor().Value(); };
    TapWhenReady("adBoostButton");
    Until([&] { return Sees("Boost active!"); });
    Until([&] { return Earned() > 0; });
    // The funding is the amount before the boost, so the first payment is twice that.
    EXPECT_EQ(Earned(), 2 * Get<IFundingModel>().CurrentFundings().Value());

    Grant(HalfAgainTheIncome);
    RestartLevel();
    // The boosts add up instead of multiplying: 1, plus 1 for the advert, plus 0.5 for the item,
    // where a product would give 3. Half an hour later the advert's share is gone and 1.5 remains.
    EXPECT_EQ(factor(), 2.5);
    EXPECT_TRUE(Sees("+50%"));
    Away(Hour / 2);
    EXPECT_EQ(factor(), 1.5);
}

TEST_F(Economy, WithoutAdvertsTheBoostStacksToTwoHours) {
    Grant(NoAds);
    TapWhenReady("adBoostButton");
    // Five half hours would make 2.5 hours, but the remaining time stops at two.
    for (int advert = 0; advert < 5; ++advert) {
        TapWhenReady("watchBoostButton");
        Until([this] { return Sees("Boost active!"); });
        Wait(1.5);
        Tap("tapToClose");
    }
    EXPECT_NEAR(Get<IAdTimedBoostModel>().RemainingActiveTime().Value(), 2 * Hour, 5);
}

// The advert's boost as a clock that was ahead when it was watched, or an honest one, leaves it in the savegame.
struct StoredBoost {
    std::string Name;
    /// From the start of the game; the year 9999 if none.
    std::optional<double> StartsIn;
    /// What is left of its half hour.
    double SecondsLeft;
};

// Not built on Economy, whose SetUp starts a level at once; here the stored boost has to be in the
// savegame first.
class AdvertBoostStored : public PlayTest, public testing::WithParamInterface<StoredBoost> {};

TEST_P(AdvertBoostStored, NeverHasMoreLeftThanItsLength) {
    const auto& [name, startsIn, secondsLeft] = GetParam();
    PreparedSavegame savegame;
    AdBoostSavegame& boost = savegame.TutorialsDone().School().AdBoostSavegame;
    const DateTime now = Options().Start.UtcStart;
    boost.StartTimestamp.SetTime(startsIn ? now.AddSeconds(*startsIn) : DateTime(9999, 1, 1));
    boost.ActiveTime = IAdTimedBoostModel::AddingBoostDuration;
    boost.Factor = IAdTimedBoostModel::BoostFactor;
    StartLevel(savegame.ToJson());
    StopClock();
    const auto factor = [this] { return Get<IBoostInformationProvider>().BoostFactor().Value(); };
    const auto boostText = [this] { return Get<AdBoostHudButtonView>().GetString("text"); };

    EXPECT_EQ(factor(), 2);
    const double left = Get<IAdTimedBoostModel>().RemainingActiveTime().Value();
    EXPECT_LE(left, secondsLeft);
    // Up to a minute may have passed while the level was starting.
    EXPECT_GT(left, secondsLeft - 60);
    // The button shows the time rounded up to whole seconds, so 1799.2 seconds left read as 1800.
    EXPECT_THAT(boostText(), testing::EndsWith("> " + TimeFormatter::ConvertTimeToString(std::ceil(left))));

    Away(secondsLeft + 60);
    EXPECT_EQ(factor(), 1);
    EXPECT_EQ(boostText(), LocalizationKeys::AdButtonWithPlay());
}

// A start ten minutes ahead must leave the plain 1800 seconds, not 2400. Ten minutes ago leaves
// 1800 less 600, so 1200.
INSTANTIATE_TEST_SUITE_P(Economy, AdvertBoostStored,
                         testing::Values(StoredBoost{"WatchedAYearAhead", 365 * 24 * 3600.0, 1800},
                                         StoredBoost{"WatchedInTheYear9999", std::nullopt, 1800},
                                         StoredBoost{"WatchedTenMinutesAhead", 600, 1800},
                                         StoredBoost{"WatchedTenMinutesAgo", -600, 1200}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(Economy, BoostBuildingOffersTheBoostToo) {
    const Vector3 building = Get<SchoolAreasView>().Root().Find("boost-building").Position();
    // Brings the building into view so that the tap can reach it.
    Get<IGameCameraController>().FocusOn(building, 1, CameraZoomLevel::Default);
    Wait(1);
    Tap("boost-building");
    Until([this] { return Sees("Boost active!"); });
}

TEST_F(Economy, PrestigeForfeitsUncollectedIdleCash) {
    Away(Hour);
    ASSERT_TRUE(IsIdleCashOffered());
    Get<IProgressModel>().Prestige();
    UntilLevel();
    Wait(1);
    EXPECT_FALSE(IsIdleCashOffered());
}

TEST_F(Economy, TimeInTheOtherSchoolCountsAsTimeAway) {
    const auto switchTo = [this](SchoolId school) {
        Get<IProgressModel>().ChangeCurrentSchoolIdTo(school);
        UntilLevel();
        StopClock();
    };
    Get<ISchoolPersistenceRepository>().ByIdOrCreate(SchoolGlossary::SecondSchool).Unlock();
    switchTo(SchoolGlossary::SecondSchool);
    // The hour is played in the second school, so it brings no offer there, but the first school
    // counts it as an absence.
    Engine().Loop().Step(TimeSpan::FromSeconds(Hour));
    EXPECT_FALSE(IsIdleCashOffered());

    switchTo(SchoolGlossary::FirstSchool);
    Collect();
    EXPECT_NEAR(Earned(), IdleCashFor(Hour), IdleCashFor(5));
}

TEST_F(Economy, TeacherRewardJoinsTheirOwnSchoolOnce) {
    for (const auto& teacher : Get<StaffConfig>().CustomTeachers) {
        const auto reward = Get<GameItemData>().CreateReward(Teacher, 1, teacher.SubTypeId);
        // The same reward is given twice in one go, and the teacher still has to join without
        // trouble.
        Get<IGameItemProcessorFacade>().Process(std::array{reward, reward});

        EXPECT_TRUE(Get<ISchoolPersistenceRepository>().ByIdOrCreate(teacher.SchoolId).HasTeacher(teacher.Id()));
        // The level runs in the first school, so only teachers of that school appear among the
        // current staff.
        EXPECT_EQ(Get<IStaffPersistenceRepository>().Contains(teacher.Id()),
                  teacher.SchoolId == SchoolGlossary::FirstSchool);
        EXPECT_EQ(Get<IGameItemVisualResourcesProvider>().GetRewardSprite(reward),
                  Get<StaffConfig>().ByVisualVariant(teacher.VisualVariance).Preview());
    }
}

TEST_F(Economy, GroupOfRewardsIsNamedAfterWhatItAddsUpTo) {
    const auto name = [this](GameItemType type, int firstId) {
        const auto& data = Get<GameItemData>();
        const std::array group{data.CreateReward(firstId, 1), data.CreateReward(firstId + 1, 1)};
        return Get<IGameItemVisualResourcesProvider>().GetRewardGroupName(type, group);
    };
    // Two hours from the first item and four from the next are named as one sum.
    EXPECT_THAT(name(GameItemType::IdleTimeExtension, TwoMoreIdleHours), HasSubstr("+6 hours"));
    EXPECT_THAT(name(GameItemType::PermanentIncomeBoost, HalfAgainTheIncome), HasSubstr("250%"));
}

TEST_F(Economy, GemPackageCostsItsGemsAndPaysIdleTime) {
    auto& package = Get<IIgpPackageCollectionModel>().GetPackage(1);
    // One gem short of the price, so the purchase changes nothing. The last gem makes it possible,
    // and it then takes them all and pays an hour of idle cash.
    Grant(GemsItem, package.Cost() - 1);
    package.Purchase();
    EXPECT_FALSE(package.CanPurchase().Value());
    EXPECT_EQ(Earned(), 0);

    Grant(GemsItem, 1);
    EXPECT_TRUE(package.CanPurchase().Value());
    package.Purchase();
    EXPECT_EQ(Earned(), IdleCashFor(Hour));
    EXPECT_EQ(Gems(), 0);
}

}  // namespace
}  // namespace homeroom
