/*
 * Plays whole levels through button taps and checks how moving between schools and prestiging
 * change reputation, rooms, cash and pictures. Most tests start from a savegame whose tutorials
 * are done, set the reputation directly through the model, and then tap through the schools panel.
 * Going to a school or confirming a prestige reloads the level, so a helper that causes this
 * returns once the reload is over. Restarts in between show what comes from the savegame rather
 * than from memory.
 */
#include "app/scenes/scene_management_service.h"
#include "game/areas/classrooms/classroom_count_model.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/confirmation/game_confirmation_service.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "game/school_day/overview/school_overview_panel_view.h"
#include "game/school_day/prestige/prestige_model.h"
#include "game/school_day/progress/progress_model.h"
#include "game/school_day/reputation/reputation_model.h"
#include "game/school_day/schedules/school_schedules_config.h"
#include "game/school_day/schools/school_config.h"
#include "game/tutorials/persistence/tutorial_savegame.h"
#include "platform/widgets/inspection.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"
#include "ui/panels/panel_controller_service.h"
#include "ui/panels/panel_management_service.h"
#include "ui/reward_overlay/reward_overlay_panel_view.h"

namespace homeroom {
namespace {

using namespace SchoolGlossary;
using testing::ElementsAre;

class Schools : public PlayTest {
protected:
    // Marks all tutorials done whatever the savegame says, so a test that needs one open has to
    // call StartLevel itself.
    void Begin(PreparedSavegame savegame = {}) { StartLevel(savegame.TutorialsDone().ToJson()); }

    // The value replaces the reputation and is not added to it: a test below sets goal - 0.1, then
    // goal, and later reads exactly goal.
    void SetReputation(double reputation) { Get<IReputationModel>().ChangeReputation(reputation); }
    // Asks about the first school whichever one is being played, so Prestige() suits levels of
    // that school.
    int PrestigeGoal() { return Get<IPrestigeModel>().ReputationRequiredToPrestige(FirstSchool); }

    void TapAndReload(std::string_view name) {
        TapWhenReady(name);
        UntilReloaded();
    }

    // Expects the schools panel to be closed. The goal is looked up on each call, so calling this
    // twice in a row meets the requirement of each level in turn.
    void Prestige() {
        SetReputation(PrestigeGoal());
        TapWhenReady("schoolsButton");
        TapWhenReady("prestigeButton");
        TapAndReload("confirmButton");
    }

    /// The school pictured by the reward overlay when it opens, and then when the picture has turned; the overlay
    /// is then tapped away.
    std::pair<std::string, std::string> CelebratedSchools() {
        // The picture is empty until the overlay is open, so this waits for the overlay itself.
        // Both readings have to come before the tap that closes it.
        Until([this] { return !Picture().empty(); });
        const std::string before = Picture();
        Wait(3);
        const std::string after = Picture();
        TapWhenReady("tapToClose");
        return {before, after};
    }

    /// What the open reward overlay pictures, if one is open.
    std::string Picture() {
        // The overlay is recognised by its type among the open panels, so it is found wherever it
        // lies in the stack.
        for (IPanelView* panel : Get<IPanelManagementService>().OpenPanelViews()) {
            if (const auto* overlay = dynamic_cast<RewardOverlayPanelView*>(panel)) {
                return widgets::Image(*overlay, "itemImage").GetString("source");
            }
        }
        return "";
    }
};

TEST_F(Schools, TheClockNamesThePeriodAndOpensTheTimetable) {
    Begin();
    Until([this] { return Sees("A new day!"); });
    Until([this] { return Sees("1st lesson"); });
    // Read as soon as the period's name shows, since the clock runs on: the first lesson starts at
    // 09:45.
    EXPECT_EQ(Report().Time, "09:45");

    Tap("scheduleButton");
    Until("closeButton");
    EXPECT_THAT(Report().Panels, ElementsAre("SchedulePanelView"));
    EXPECT_TRUE(Sees("Lunch"));
}

TEST_F(Schools, ALevelThatEndsBehindTheNightsFadeIsNotWokenByIt) {
    Begin();
    Wait(1);
    const auto count = Get<IClassroomCountModel>().ClassroomCount().Value();
    // The length of the day depends on how many classrooms there are, so the end is looked up for
    // the current count.
    const TimeSpan dayEnd = Get<SchoolSchedulesConfig>().ScheduleByClassroomCount(count).DayDuration.Out;
    bool ended = false;
    Get<IDailyCycleModel>().EndDay().Subscribe([&] { ended = true; }).AddTo(_subscriptions);
    // Stops a minute short, so that the running clock crosses the end of the day by itself. With a
    // day ending at 16:00 this would skip to 15:59. The subscription is already in place and
    // cannot miss the event.
    Get<IGameTimeModifier>().SkipToTime(dayEnd - TimeSpan::FromMinutes(1));
    Until([&] { return ended; });
    // The handler writes to a local variable and listens to a level that is about to be replaced,
    // so it is detached first.
    _subscriptions.Dispose();

    Get<ISceneManagementService>().ReloadGameScene();
    UntilLevel();
    // The new level's date is the reference. If the end of the old day still took effect here, the
    // date would move on within the two seconds.
    const DateTime start = Get<IGameTimeProvider>().CurrentTime().Value();
    Wait(2);
    EXPECT_EQ(Get<IGameTimeProvider>().CurrentTime().Value().Date(), start.Date());
}

TEST_F(Schools, TheSecondSchoolOpensToAGoodReputationAndKeepsItsOwn) {
    Begin();
    const int goal = Get<SchoolCollectionConfig>().SchoolById(SecondSchool).UnlockReputation;
    // Reputation is a double and the goal an int; a tenth too little must still be refused, not
    // rounded up.
    SetReputation(goal - 0.1);
    TapWhenReady("schoolsButton");
    Until("prestigeButton");
    EXPECT_TRUE(Sees("More to discover"));
    Tap("goToSchoolButton");
    Until([this] { return Sees("You need more reputation."); });

    // The refusal leaves the panel open, so the same button can be tapped again without reopening
    // it.
    SetReputation(goal);
    TapAndReload("goToSchoolButton");
    EXPECT_EQ(Get<SchoolConfig>().SchoolId, SecondSchool);
    // Each school has its own reputation: the second starts at 0, and the first still has its goal
    // when the player returns at the end.
    EXPECT_EQ(Reputation(), 0);

    RestartLevel();
    EXPECT_EQ(Get<SchoolConfig>().SchoolId, SecondSchool);
    TapWhenReady("schoolsButton");
    Until("goToSchoolButton");
    // No school is left to discover.
    EXPECT_FALSE(Sees("More to discover"));
    TapAndReload("goToSchoolButton");
    EXPECT_EQ(Reputation(), goal);
}

TEST_F(Schools, TheDividerFollowsTheFirstSchoolAndHasWordsOnlyWhileTheOthersAreToDiscover) {
    Begin();
    const auto& second = Get<SchoolCollectionConfig>().SchoolById(SecondSchool);
    // What the panel shows just before the second school's name, and how often; nothing if the divider has no words.
    using Divider = std::pair<std::string, int>;
    // Opens the schools panel and leaves it open, so that a tap on goToSchoolButton can follow.
    // The reload after that tap closes it again for the next call.
    const auto divider = [&] {
        TapWhenReady("schoolsButton");
        Until("prestigeButton");
        // Asked of the divider itself, because a divider without words would let some other text
        // stand before the school's name and be taken for its words.
        if (widgets::VisibleWords(Get<IPanelControllerService<SchoolOverviewPanelView>>().View().Divisor).empty())
            return Divider{"", 0};
        const std::vector<std::string> texts = Texts();
        const auto name = std::ranges::find(texts, second.SchoolNameKey);
        // There is nothing before the first text, and a name that is not found has no neighbour to
        // read, so both give an empty string.
        const std::string words = name == texts.begin() || name == texts.end() ? "" : *(name - 1);
        return Divider{words, int(std::ranges::count(texts, words))};
    };

    EXPECT_EQ(divider(), Divider("More to discover", 1)) << "only the first school is unlocked";
    SetReputation(second.UnlockReputation);
    TapAndReload("goToSchoolButton");
    EXPECT_EQ(divider(), Divider("", 0)) << "both are unlocked, and the second is played";
    TapAndReload("goToSchoolButton");
    EXPECT_EQ(Get<SchoolConfig>().SchoolId, FirstSchool);
    EXPECT_EQ(divider(), Divider("", 0)) << "both are unlocked, and the first is played";
}

TEST_F(Schools, APrestigeNeedsItsReputationAndIsCelebratedOnceFromTheSecondOn) {
    Begin();
    SetReputation(PrestigeGoal() - 1);
    TapWhenReady("schoolsButton");
    // The button opens the confirmation even one point short of the goal; the refusal comes after
    // confirming.
    TapWhenReady("prestigeButton");
    Wait(1);
    Tap("confirmButton");
    Until([this] { return Sees("reach its reputation goal"); });
    RestartLevel();
    EXPECT_EQ(Get<IProgressModel>().PrestigeLevel().Value(), 1);

    // This goes from level 1 to 2. That step is celebrated by a tutorial, which is done here, so
    // no panel may open.
    Prestige();
    Wait(2);
    EXPECT_THAT(Report().Panels, ElementsAre());

    // From level 2 to 3 the overlay appears. The restart after closing it shows that it does not
    // come back.
    Prestige();
    Until([this] { return Sees("grander than ever"); });
    Wait(3);
    TapWhenReady("tapToClose");
    Until([this] { return Report().Panels.empty(); });
    RestartLevel();
    Wait(2);
    EXPECT_THAT(Report().Panels, ElementsAre());
    EXPECT_EQ(Get<IProgressModel>().PrestigeLevel().Value(), 3);
}

TEST_F(Schools, EachCelebrationPicturesTheLevelLeftAndThenTheLevelReached) {
    PreparedSavegame savegame;
    savegame.TutorialsDone();
    for (TutorialSavegame& tutorial : savegame.Data().TutorialPoolSavegame.Tutorials) {
        // Reopened after TutorialsDone() has completed them all. Begin() would complete it again,
        // hence the direct StartLevel below.
        if (tutorial.TutorialId == TutorialType::PrestigeSchoolsTutorial2) tutorial.IsCompleted = false;
    }
    StartLevel(savegame.ToJson());

    const auto& school = Get<SchoolConfig>();
    // Pairs the pictures in the order in which CelebratedSchools() returns them. fromLevel(1)
    // belongs to the prestige from level 1 to 2: first the school as it was at 1, then as it has
    // become.
    const auto fromLevel = [&](int level) {
        return std::pair(school.ThumbnailAt(level), school.PrestigeThumbnailAt(level));
    };
    // The first prestige is celebrated by its tutorial, and each one after it by an overlay of its own.
    Prestige();
    EXPECT_EQ(CelebratedSchools(), fromLevel(1));
    TapWhenReady("tutorialContinueButton");
    Prestige();
    EXPECT_EQ(CelebratedSchools(), fromLevel(2));
}

TEST_F(Schools, APrestigeClearsTheRoomsButKeepsCashReputationAndWhatIsPremium) {
    Begin(PreparedSavegame().FullyBuilt());
    Get<ICashPersistence>().AddCash(5000);
    Wait(20);
    const double cash = Cash();
    // Read before the prestige, so that the reputation is compared with the goal that was met.
    const int goal = PrestigeGoal();
    Prestige();

    // At least as much, not equal, since more cash may come in after the amount was read.
    EXPECT_GE(Cash(), cash);
    EXPECT_EQ(Reputation(), goal);
    EXPECT_EQ(Get<IClassroomCountModel>().ClassroomCount().Value(), ClassroomCount::Count1);
    const auto& items = Get<UpgradeableAreasSavegame>().ActiveAreas.at(AreaGlossary::Classroom1).Items;
    // Item ids within the classroom. The desks fall back to level 1, while the premium showpiece
    // keeps its level 5.
    constexpr int desks = 1, showpiece = 7;
    EXPECT_EQ(items.at(desks).CurrentLevel, 1);
    EXPECT_EQ(items.at(showpiece).CurrentLevel, 5);

    // The pupils are counted once the lesson has begun. The single classroom that is left holds
    // nine of them and one teacher.
    Until([this] { return Sees("1st lesson"); });
    const auto people = Report().Characters;
    EXPECT_EQ(std::ranges::count(people, "student", &host::CharacterReport::Kind), 9);
    EXPECT_EQ(std::ranges::count(people, "teacher", &host::CharacterReport::Kind), 1);
}

TEST_F(Schools, APurchaseWithoutTheGemsOffersTheShopInstead) {
    Begin();
    int purchases = 0;
    const auto offer = [&](bool haveEnough) {
        // Whether there are enough gems is told to the panel by the caller, so both cases can be
        // shown without changing the savegame.
        Get<IGameConfirmationService>().ShowPremiumPurchaseConfirmationPanel(20, haveEnough, "Buy",
                                                                             [&] { ++purchases; });
        Until("confirmButton");
    };
    offer(true);
    Tap("confirmButton");
    Wait(1);
    // Confirming now leads to the shop and must not run the callback, so the count stays at the 1
    // from the first offer.
    offer(false);
    EXPECT_TRUE(Sees("Go to shop"));
    Tap("confirmButton");
    Until("iap_8/buyButton");
    EXPECT_THAT(Report().Panels, ElementsAre("ShopPanelView"));
    EXPECT_EQ(purchases, 1);
}

}  // namespace
}  // namespace homeroom
