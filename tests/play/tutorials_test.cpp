/*
 * Plays the tutorials in the running game. A test prepares a savegame whose tutorials count as
 * done except those it is about, starts the level, and lets the follower play until a condition
 * holds. The shared fixture reads progress from the game's services and checks that a finished
 * tutorial has let go of the clock, the arrow and saving. Later suites reuse it with parameters:
 * once per language for the school tutorials, and once per tutorial for a player who taps at
 * random or quits half way.
 */
#include <random>

#include "app/scenes/scene_management_service.h"
#include "extensions/dictionary_extensions.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/areas/upgrades/upgradeable_areas_persistence.h"
#include "game/characters/staff/staff_area_assignments_model.h"
#include "game/characters/staff/staff_hiring_model.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/progress/progress_model.h"
#include "game/school_day/schools/school_config.h"
#include "game/tutorials/dialog/tutorial_dialog_controller.h"
#include "game/tutorials/introduction/introduction_tutorials.h"
#include "game/tutorials/persistence/tutorial_persistence.h"
#include "playtest/tutorial_follower.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"
#include "ui/panels/panel_requests.h"

namespace homeroom {

// Declared here, outside the unnamed namespace, so that it names the game's own class; as a mere
// template argument of OpenPanel it needs no definition.
class SettingsPanelView;

namespace {

using enum TutorialType;

// The limit handed to the follower for each condition, and to the wait for a tutorial's first
// step.
constexpr double SchoolDaySeconds = 200;

PreparedSavegame Before(std::initializer_list<TutorialType> open) {
    return PreparedSavegame().TutorialsDoneBut(open);
}

// The status decides where a test begins: CanInaugurate leaves the opening of the area to the
// test, IsConstructed starts after it.
PreparedSavegame WithArea(AreaId area, ConstructionStatus status, TutorialType open, int classrooms = 1) {
    return Before({open}).WithClassrooms(classrooms).WithArea(area, status);
}

PreparedSavegame BeforeStaff() {
    return WithArea(AreaGlossary::Classroom2, ConstructionStatus::IsConstructed, StaffTutorial);
}

// The hallway comes with two classrooms, unlike the staff savegame, which keeps the default of
// one.
PreparedSavegame BeforeJanitor() {
    return WithArea(AreaGlossary::Hallway1, ConstructionStatus::IsConstructed, JanitorTutorial, 2);
}

class Tutorials : public PlayTest {
protected:
    // The persistence can be absent while a scene is reloaded. That reads as not done, so a
    // condition built on this goes on waiting instead of failing.
    bool IsDone(TutorialType type) {
        auto* tutorials = TryGet<ITutorialPoolPersistence>();
        return tutorials && (*tutorials)[type].IsCompleted().Value();
    }

    // Gives 0 both for a tutorial that has not begun and for one without a state provider in the
    // current scope, so only a value above 0 proves that it is under way.
    int StepOf(TutorialType type) {
        for (const auto* tutorial : di::All<ITutorialStateProvider>(Engine().InnermostScope())) {
            if (tutorial->State().TutorialId() == type) return tutorial->State().StepIndex().Value();
        }
        return 0;
    }

    // In a chain it is enough to name the last tutorial: finishing SwitchSchoolsTutorial2 carries
    // the player through SwitchSchoolsTutorial too.
    void Finish(TutorialType type) {
        FollowUntil([this, type] { return IsDone(type); });
    }
    void FollowUntil(const std::function<bool()>& condition) { _player.FollowUntil(condition, SchoolDaySeconds); }
    // The lambda keeps a view, not a copy, so the text behind the target must live until the call
    // returns.
    void FollowUntil(std::string_view target) {
        FollowUntil([this, target] { return CanTap(target); });
    }

    // The item's id carries its area, so {8, Classroom1} first finds the classroom and then item 8
    // in it.
    int LevelOf(AreaItemId item) {
        auto& area = Get<IUpgradeableAreasPersistence>().UpgradeableAreaPersistenceById(item.AreaId);
        return area.UpgradeableAreaItemPersistenceById(item).CurrentLevel().Value();
    }

    /// Whether going to the background saves.
    bool Saves() {
        const std::string before = ReadFile("savegame.json");
        // The cash makes the records differ from the file; without a change, a save could write
        // the same text and pass for none. The caller's game is therefore one richer afterwards.
        Get<ICashPersistence>().AddCash(1);
        Away(1);
        return ReadFile("savegame.json") != before;
    }

    // Has side effects through Saves: cash is added and the game goes to the background and back,
    // so exact sums of cash should be checked before it.
    void ExpectFreeGame() {
        EXPECT_GT(Get<IGameTimeProvider>().GameTimeScale().Value(), 0);
        EXPECT_FALSE(Arrow());
        EXPECT_TRUE(Saves());
    }

    playtest::TutorialFollower _player{*this};
};

TEST_F(Tutorials, TheArrowsLeadThroughTheFirstDay) {
    StartNewGame();
    Finish(Introduction1Tutorial);
    EXPECT_EQ(LevelOf({8, AreaGlossary::Classroom1}), 1);
    ExpectFreeGame();

    Finish(Introduction2Tutorial);
    EXPECT_EQ(LevelOf({6, AreaGlossary::Cafeteria1}), 2);
    Finish(Introduction3Tutorial);
    Finish(Introduction4Tutorial);
    Finish(AdBoostTutorial);
    EXPECT_THAT(Report().Panels, testing::ElementsAre("AdBoostPanelView"));

    // Killed with the panel still open, the game can only go on from what is already in its files,
    // so the tutorial must have been stored as done by then.
    Kill();
    Restart();
    UntilLevel();
    Wait(1);
    EXPECT_TRUE(IsDone(AdBoostTutorial));
    ExpectFreeGame();
}

TEST_F(Tutorials, OnlyTheArrowsTargetTakesTaps) {
    StartNewGame();
    FollowUntil("buildButton");
    EXPECT_THAT(Targets(), testing::SizeIs(1));
    FollowUntil("okButton");
    // The arrow is at the ok button now, so this tap must have no effect: the area's panel stays
    // the only one open.
    Tap("settingsButton");
    EXPECT_THAT(Report().Panels, testing::ElementsAre("DecoratedAreaPanelView"));
}

TEST_F(Tutorials, TheStatisticsAreExplainedWhenFirstOpened) {
    StartLevel(Before({StatisticsTutorial}).ToJson());
    TapWhenReady("statisticsButton");
    Until("tutorialContinueButton");
    Finish(StatisticsTutorial);
    ExpectFreeGame();
}

TEST_F(Tutorials, TheSecondClassroomGetsATeacher) {
    StartLevel(WithArea(AreaGlossary::Classroom2, ConstructionStatus::CanInaugurate, StaffTutorial).ToJson());
    Drag({450, 500}, {250, 500});
    TapWhenReady("classroom-2-site/buildReadyButton");
    Finish(StaffTutorial);
    const auto* teacher = Get<IStaffPersistenceRepository>().ByAssignedArea(AreaGlossary::Classroom2);
    // Asserted rather than expected, because the next line dereferences the pointer.
    ASSERT_TRUE(teacher);
    EXPECT_EQ(teacher->Name(), "Arthur Dunmore");
    ExpectFreeGame();
}

TEST_F(Tutorials, AnEarlyHireIsNotRepeatedAndTheRoomGetsWhoSuitsItBest) {
    PreparedSavegame savegame = WithArea(AreaGlossary::Classroom2, ConstructionStatus::CanInaugurate, StaffTutorial);
    // A reference into the savegame, so the records have to be added before ToJson turns it into
    // text.
    auto& records = savegame.Rich().School().StaffCollectionSavegame.StaffSavegames;
    for (uint64_t number = 1; number <= 3; ++number) {
        records[Guid{1, number}] = {.VisualVariant = 1, .StatBonusLevels = {{StudentStatKind::Literature, 4}}};
    }
    // Last in the list, below the fold.
    records[Guid{1, 9}] = {.VisualVariant = 3, .StatBonusLevels = {{StudentStatKind::Science, 5}}};
    StartLevel(savegame.ToJson());
    auto& teachers = Get<IStaffPersistenceRepository>();
    // Hired outside the tutorial's steps, yet while it is open, so this newcomer already gets the
    // tutorial teacher's name.
    const Guid early = Get<IStaffHiringModel>().Hire();
    EXPECT_EQ(teachers.ById(early).Name(), "Arthur Dunmore");
    // The player has put the newcomer in the first classroom, so its teacher of literature is free.
    Get<IStaffAreaAssignmentsModel>().Assign(early, AreaGlossary::Classroom1);

    Drag({450, 500}, {250, 500});
    TapWhenReady("classroom-2-site/buildReadyButton");
    Finish(StaffTutorial);
    const auto named = [&](std::string_view name) {
        return std::ranges::count_if(teachers.Elements(), [&](const auto& each) { return each->Name() == name; });
    };
    EXPECT_EQ(named("Arthur Dunmore"), 1) << "the tutorial's hire is drawn like any other";
    // The school's first teacher, three of literature, one of science, the early hire and the
    // tutorial's own hire make 1 + 3 + 1 + 1 + 1 = 7.
    EXPECT_EQ(teachers.Elements().Count(), 7);
    const auto* science = teachers.ByAssignedArea(AreaGlossary::Classroom2);
    ASSERT_TRUE(science);
    EXPECT_GE(GetOrDefault(science->StatBonusLevels(), StudentStatKind::Science), 5) << science->Name();
    ExpectFreeGame();
}

TEST_F(Tutorials, TheHallwayGetsAJanitor) {
    StartLevel(BeforeJanitor().ToJson());
    Finish(JanitorTutorial);
    EXPECT_TRUE(
        Get<JanitorCollectionSavegame>().JanitorSavegames.contains(Get<FacilitiesConfig>().Janitors.front().Id));
    ExpectFreeGame();
}

TEST_F(Tutorials, TheSecondSchoolTeachesNeitherHiringNorJanitors) {
    // Money and rooms are plentiful, so if the tutorials stay at step 0, it is not for want of
    // either.
    StartLevel(Before({StaffTutorial, JanitorTutorial}).InSecondSchool().FullyBuilt().Rich().ToJson());
    Wait(5);
    EXPECT_EQ(StepOf(StaffTutorial), 0);
    EXPECT_EQ(StepOf(JanitorTutorial), 0);
    ExpectFreeGame();

    // The hire stays the tutorial's teacher until the first school has shown how it is done.
    const Guid hired = Get<IStaffHiringModel>().Hire();
    EXPECT_EQ(Get<IStaffPersistenceRepository>().ById(hired).Name(), "Arthur Dunmore");
    EXPECT_FALSE(IsDone(StaffTutorial));
}

/// A language, and the heading and words of the prestige's celebration in it. The tutorial's heading is the same in
/// every language.
class SchoolTutorials : public Tutorials,
                        public testing::WithParamInterface<std::tuple<std::string, std::string, std::string>> {};

TEST_P(SchoolTutorials, SwitchAndPrestigeTakeTurns) {
    const auto& [language, heading, words] = GetParam();
    // Written before the level starts, since the game reads its language from the preferences.
    WriteFile("preferences.json", R"({"Language": ")" + language + R"("})");
    StartLevel(
        Before({SwitchSchoolsTutorial, SwitchSchoolsTutorial2, PrestigeSchoolsTutorial, PrestigeSchoolsTutorial2})
            .WithReputation(5000)
            .ToJson());
    Finish(SwitchSchoolsTutorial2);
    EXPECT_EQ(Get<IProgressModel>().CurrentSchoolId().Value(), SchoolGlossary::SecondSchool);
    EXPECT_TRUE(IsDone(SwitchSchoolsTutorial));
    ExpectFreeGame();

    // The model switches back directly, without the player's taps, which leaves the prestige
    // tutorials as the only open ones.
    Get<IProgressModel>().ChangeCurrentSchoolIdTo(SchoolGlossary::FirstSchool);
    FollowUntil("confirmButton");
    TapWhenReady("confirmButton");
    // Asked again and again while the follower plays, so that the celebration is caught while it
    // is on the screen.
    FollowUntil([this, &words] { return Sees(words); });
    EXPECT_TRUE(Sees(heading));
    Finish(PrestigeSchoolsTutorial2);
    EXPECT_TRUE(IsDone(PrestigeSchoolsTutorial));
    ExpectFreeGame();
}

// The last argument names each test after its language, as in SwitchAndPrestigeTakeTurns/en.
INSTANTIATE_TEST_SUITE_P(Languages, SchoolTutorials,
                         testing::Values(std::tuple("en", "School Prestige", "Maple Grove School has reopened"),
                                         std::tuple("de", "School Prestige", "Maple Grove School öffnet wieder")),
                         [](const auto& info) { return std::get<0>(info.param); });

TEST_F(Tutorials, QuittingReplaysATutorialAndKeepsNothingOfIt) {
    StartLevel(BeforeStaff().ToJson());
    // One teacher is there from the start, so a count of 2 means that the tutorial has just hired.
    // Nothing may be saved at this point, and the restart must bring the count back to 1.
    FollowUntil([this] { return Get<IStaffPersistenceRepository>().Elements().Count() == 2; });
    EXPECT_FALSE(Saves());
    Restart();
    UntilLevel();
    EXPECT_EQ(Get<IStaffPersistenceRepository>().Elements().Count(), 1);
    Finish(StaffTutorial);
    ExpectFreeGame();
}

TEST_F(Tutorials, AReloadSwitchesSavingBackOnWithoutSaving) {
    StartLevel(Before({Introduction4Tutorial}).ToJson());
    Until("tutorialContinueButton");
    const std::string before = ReadFile("savegame.json");
    Get<ISceneManagementService>().ReloadGameScene();
    // The level's time modifier disappears with its scene, which marks the moment when the old
    // level is gone. The file must be unchanged up to here, and only going to the background
    // afterwards may write it.
    Until([this] { return !TryGet<IGameTimeModifier>(); });
    EXPECT_EQ(ReadFile("savegame.json"), before);
    Away(1);
    EXPECT_NE(ReadFile("savegame.json"), before);
}

TEST_F(Tutorials, AnItemAtItsMaximumIsNeitherPaidForNorUpgraded) {
    PreparedSavegame savegame = Before({Introduction2Tutorial});
    // Copies just the cafeteria from a fully built school, so its items have no level left to gain
    // while the rest of the school stays as the tutorial expects it.
    savegame.School().UpgradeableAreasSavegame.ActiveAreas[AreaGlossary::Cafeteria1] =
        PreparedSavegame().FullyBuilt().School().UpgradeableAreasSavegame.ActiveAreas[AreaGlossary::Cafeteria1];
    StartLevel(savegame.ToJson());
    Finish(Introduction2Tutorial);
    ExpectFreeGame();
}

TEST_F(Tutorials, AFullTeachersRoomSkipsTheHire) {
    PreparedSavegame savegame = BeforeStaff();
    auto& teachers = savegame.School().StaffCollectionSavegame.StaffSavegames;
    // Counts the teachers already in the map: with one there, eleven are added. A number whose key
    // is taken adds nobody, and the loop moves on to the next.
    for (uint64_t number = 1; teachers.size() < 12; ++number) {
        teachers[Guid{1, number}].VisualVariant = 1;
    }
    StartLevel(savegame.ToJson());
    Finish(StaffTutorial);
    EXPECT_TRUE(Get<IStaffPersistenceRepository>().ByAssignedArea(AreaGlossary::Classroom2));
}

TEST_F(Tutorials, APanelThatComesUnaskedNeverStrandsThePlayer) {
    // The half second lets the game react to the panel, by refusing it or by taking the arrow
    // away, before the test looks.
    const auto intrude = [this] {
        Get<IOpenPanelService>().OpenPanel<SettingsPanelView>();
        Wait(0.5);
    };
    StartLevel(BeforeStaff().ToJson());
    Until("okButton");
    intrude();
    EXPECT_THAT(Report().Panels, testing::IsEmpty());

    // At these steps the panel does open and the arrow gives way. The way back is the close
    // button, which must become tappable, and after it the tutorial has to pick up where it was.
    for (const auto* target : {"teacher-room-site/buildButton", "startBuildButton", "hireButton"}) {
        FollowUntil(target);
        intrude();
        EXPECT_FALSE(Arrow());
        FollowUntil("closeButton");
        Tap("closeButton");
    }
    Finish(StaffTutorial);
    ExpectFreeGame();
}

TEST_F(Tutorials, SkippingTheIntroductionsLeavesAWholeSchool) {
    StartNewGame();
    Until("tutorialContinueButton");
    // The first dialog is already up, so it is hidden by hand before the tutorials behind it are
    // skipped.
    Get<ITutorialDialogController>().Hide();
    for (auto* tutorial : di::All<ICheatIntroductionTutorialModel>(Engine().InnermostScope())) {
        tutorial->SkipTutorial();
    }
    Wait(1);
    EXPECT_TRUE(IsDone(Introduction1Tutorial) && IsDone(Introduction4Tutorial));
    EXPECT_FALSE(FindTarget("classroom-1-site/buildButton"));
    EXPECT_TRUE(Saves());
}

// The savegame is a function, so it is built when a test runs rather than when the suite is
// registered, and each test gets a fresh one.
struct Ordeal {
    TutorialType Tutorial;
    std::function<PreparedSavegame()> Savegame;
};

class UnrulyPlayer : public Tutorials, public testing::WithParamInterface<Ordeal> {
protected:
    /// Half of the gestures land close to the arrow, where they can do the most harm.
    void Fumble() {
        const Vector2 size(Options().Size);
        const Vector2 anywhere = size * Vector2(Share(), Share());
        const auto arrow = Arrow();
        // Near the arrow the offset is an eighth of the distance from the screen's middle: on a
        // width of 800 that distance is at most 400, so the point lies within 50 of the arrow.
        // Without an arrow the point can be anywhere.
        const Vector2 point = arrow && Share() < 0.5F ? *arrow + (anywhere - size / 2.0F) / 8.0F : anywhere;
        Share() < 0.1F ? Drag(point, size * Vector2(Share(), Share())) : Tap(point);
    }

private:
    float Share() { return std::uniform_real_distribution<float>()(_random); }

    // Seeded from GoogleTest's random_seed flag, so running with the same seed draws the same
    // numbers again.
    std::mt19937 _random{static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};
};

TEST_P(UnrulyPlayer, TapsAtRandomAndStillFinishes) {
    const TutorialType tutorial = GetParam().Tutorial;
    StartLevel(GetParam().Savegame().ToJson());
    Until([&] { return StepOf(tutorial) > 0; }, SchoolDaySeconds);
    FollowUntil([&] {
        // The condition itself plays: each time the follower asks, up to four random gestures come
        // first. The check in the loop stops them once the tutorial is done, so that they do not
        // disturb the free game.
        for (int gesture = 0; gesture < 4 && !IsDone(tutorial); ++gesture) {
            Fumble();
        }
        return IsDone(tutorial);
    });
    UntilLevel();
    ExpectFreeGame();
}

TEST_P(UnrulyPlayer, QuitsHalfWayAndStillFinishes) {
    const TutorialType tutorial = GetParam().Tutorial;
    StartLevel(GetParam().Savegame().ToJson());
    // The first arrow shows that the tutorial is under way but not finished, which is the moment
    // to quit.
    FollowUntil([this] { return Arrow().has_value(); });
    Restart();
    UntilLevel();
    EXPECT_FALSE(IsDone(tutorial));
    Finish(tutorial);
    UntilLevel();
    ExpectFreeGame();
}

INSTANTIATE_TEST_SUITE_P(
    , UnrulyPlayer,
    testing::Values(
        Ordeal{Introduction1Tutorial, [] { return Before({Introduction1Tutorial}); }},
        Ordeal{Introduction2Tutorial, [] { return Before({Introduction2Tutorial}); }},
        Ordeal{Introduction3Tutorial, [] { return Before({Introduction3Tutorial}); }},
        Ordeal{StaffTutorial, BeforeStaff}, Ordeal{JanitorTutorial, BeforeJanitor},
        Ordeal{SwitchSchoolsTutorial,
               [] {
                   // Read from the configuration, so the reputation sits exactly on the threshold
                   // of the second school even when that value is changed.
                   const int unlock =
                       SchoolCollectionConfig::Load().SchoolById(SchoolGlossary::SecondSchool).UnlockReputation;
                   return Before({SwitchSchoolsTutorial, SwitchSchoolsTutorial2}).WithReputation(unlock);
               }}),
    [](const auto& info) { return std::string(ToString(info.param.Tutorial)); });

}  // namespace
}  // namespace homeroom
