/*
 * Follows the exam from the knowledge gathered in a day to the reputation it gives and the panel
 * that shows the results. Some tests let a school day run its course, others trigger the exam at a
 * chosen moment to see how the results wait for panels and tutorials. Prepared savegames set the
 * prestige level, buildings and tutorials that each case needs.
 */
#include "game/school_day/exams/exams_frequency_model.h"
#include "game/school_day/exams/total_knowledge_provider.h"
#include "game/school_day/progress/prestige_cost_model.h"
#include "game/school_day/progress/progress_config.h"
#include "game/school_day/statistics/statistics_persistence.h"
#include "game/tutorials/persistence/tutorial_persistence.h"
#include "playtest/tutorial_follower.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"
#include "ui/panels/panel_management_service.h"

namespace homeroom {

// Declared outside the unnamed namespace, where the same names would be new types. EmptyPanel uses
// them only to name a panel type, so no definition is needed.
class DecoratedAreaPanelView;
class IdleCashGainedPopupView;

namespace {

using testing::ElementsAre;

// Limit in seconds for waits that need the day's exam to come round.
constexpr double LongerThanADay = 300;

class Exams : public PlayTest {
protected:
    bool ShowsResults() { return IsOpen("ExamResultsPanelView"); }
};

TEST_F(Exams, WhatTheStudentsLearnInADayBecomesTheReputation) {
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    const auto knowledge = Get<ITotalKnowledgeProvider>().MakeAverageSchoolKnowledge().at(StudentStatKind::Literature);
    double learnt = 0;
    // Noted just before the exam, which sets the knowledge back to 0 and leaves nothing to compare
    // with later.
    Get<IExamsFrequencyModel>().PreExamTrigger().Subscribe([&] { learnt = knowledge.Value(); }).AddTo(_subscriptions);
    EXPECT_FALSE(CanTap("examsButton"));

    Until([this] { return Reputation() > 0; }, LongerThanADay);
    EXPECT_NEAR(Reputation(), learnt, 0.1);
    EXPECT_EQ(knowledge.Value(), 0);

    Wait(0.6);
    EXPECT_TRUE(Sees("Literature"));
    EXPECT_FALSE(Sees("Music"));
    // These early taps, on the buttons and beside the panel, must not dismiss the results before
    // the player has seen them. Once the button is ready, the same tap closes the panel.
    Tap("okButton");
    Tap("closeButton");
    Tap(Vector2(10, 900));
    EXPECT_TRUE(ShowsResults());
    TapWhenReady("okButton");
    EXPECT_FALSE(ShowsResults());
    TapWhenReady("examsButton");
    EXPECT_TRUE(ShowsResults());

    Until([this] { return Get<IStatisticsPersistence>().InGameDaysPlayed().Value() == 1; });
    const double earned = Reputation();
    RestartLevel();
    EXPECT_EQ(Reputation(), earned);
}

// With everything that cash buys, the exam gives what the hardest step between two prestige levels asks for; what it
// takes to pay for a whole school at each level is worked out by tools/prestige_reach.py.
TEST_F(Exams, EveryPrestigeLevelIsWithinReachWithoutGems) {
    for (const SchoolId school : {SchoolGlossary::FirstSchool, SchoolGlossary::SecondSchool}) {
        WriteFile("savegame.json",
                  PreparedSavegame().TutorialsDone().InSchool(school).FullyBuilt().WithoutGemItems().ToJson());
        Start();
        // Consent is given once.
        if (school == SchoolGlossary::FirstSchool) TapWhenReady("acceptButton");
        UntilLevel();
        const auto& progress = Get<ProgressConfig>();
        double hardest = 0;
        // Five levels, so four steps.
        for (int level = 1; level < 5; ++level) {
            // The needed reputation is a running total, so a step is the difference from the level
            // before: totals of 100 and 250 make steps of 100 and 150. The first level counts from
            // 0.
            const double offset = level == 1 ? 0 : progress.GetReputationNeededForNextLevel(school, level - 1);
            hardest = std::max(hardest, progress.GetReputationNeededForNextLevel(school, level) - offset);
        }
        Until([this] { return Reputation() > 0; }, LongerThanADay);
        EXPECT_GE(Reputation(), hardest) << school.Value();
        // The game has to be closed before the next round writes its own savegame to the same
        // file.
        Quit();
    }
}

TEST_F(Exams, APrestigedSchoolNeverFallsBelowWhatItsLevelTook) {
    // The reputation is far above what a single exam without a day's learning gives, so the result
    // has to drop, and it stops at the offset of the prestige level.
    auto savegame = PreparedSavegame().TutorialsDone().WithReputation(9999);
    savegame.Data().ProgressSavegame.PrestigeLevel[SchoolGlossary::FirstSchool] = 2;
    StartLevel(savegame.ToJson());
    Get<IExamsFrequencyCheats>().CheatPerformExams();

    EXPECT_GT(Reputation(), 0);
    EXPECT_EQ(Reputation(), Get<IPrestigeCostProvider>().ReputationOffset());
}

// A panel that shows nothing and merely takes a place among the open ones. Its type comes from
// TView, so two of them count as different panels.
template <class TView>
struct EmptyPanel : IPanelView {
    PanelType Type() const override { return PanelType::Of<TView>(); }
    rx::Observable<> OnCloseButton() const override { return {}; }
    void Open() override {}
    void Close() override {}
};

TEST_F(Exams, ResultsWaitForTheLastPanelThatIsInTheWay) {
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    auto& panels = Get<IPanelManagementService>();
    EmptyPanel<DecoratedAreaPanelView> lower;
    EmptyPanel<IdleCashGainedPopupView> upper;
    panels.OpenPanel(lower, false);
    panels.OpenPanel(upper, false);
    Get<IExamsFrequencyCheats>().CheatPerformExams();

    // The lower panel is still open, so the results stay back however long the wait. They come
    // about one second after that one closes too: not yet at 0.9, but there at 1.1.
    panels.ClosePanel(upper);
    Wait(2);
    EXPECT_FALSE(ShowsResults());
    panels.ClosePanel(lower);
    Wait(0.9);
    EXPECT_FALSE(ShowsResults());
    Wait(0.2);
    EXPECT_THAT(Report().Panels, ElementsAre("ExamResultsPanelView"));
}

TEST_F(Exams, ResultsWaitForTheJanitorsTutorial) {
    auto savegame = PreparedSavegame().TutorialsDone().WithClassrooms(2);
    savegame.School().ConstructableAreaSavegamePool.ConstructableAreas[AreaGlossary::Hallway1].ConstructionStatus =
        ConstructionStatus::IsConstructed;
    auto& tutorials = savegame.Data().TutorialPoolSavegame.Tutorials;
    // The found entry is used unchecked, so the prepared savegame must contain this tutorial.
    std::ranges::find(tutorials, TutorialType::JanitorTutorial, &TutorialSavegame::TutorialId)->IsCompleted = false;
    StartLevel(savegame.ToJson());
    playtest::TutorialFollower player(*this);
    // An arrow on the screen shows that the tutorial is under way, so the exam falls in the middle
    // of it.
    player.FollowUntil([this] { return Arrow().has_value(); }, LongerThanADay);
    Get<IExamsFrequencyCheats>().CheatPerformExams();

    Wait(2);
    EXPECT_FALSE(ShowsResults());
    // The results may appear only as the tutorial ends, which the check of its completion
    // confirms.
    player.FollowUntil([this] { return ShowsResults(); }, 60);
    EXPECT_TRUE(Get<ITutorialPoolPersistence>()[TutorialType::JanitorTutorial].IsCompleted().Value());
}

}  // namespace
}  // namespace homeroom
