#include "game/areas/construction/constructable_area_model.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/areas/ids/area_id.h"
#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/missions/bundles/mission_bundle_pool.h"
#include "game/school_day/progress/progress_model.h"
#include "game/tutorials/persistence/tutorial_savegame.h"
#include "sensible_play/sensible_player.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"

namespace homeroom {
namespace {

using playtest::SensiblePlayer;

constexpr double Minute = 60;

class SensiblePlay : public PlayTest {
protected:
    std::optional<double> WhenReached(const SensiblePlayer& player, std::string_view what) {
        const auto& milestones = player.Record().Milestones();
        const auto reached = std::ranges::find(milestones, what, &playtest::Milestone::What);
        return reached == milestones.end() ? std::nullopt : std::optional(reached->Seconds);
    }
};

// The opening of the pacing that `sensible_play` measures in full: with nothing but taps, and no error on the way.
TEST_F(SensiblePlay, TheIntroductionsAreOverInTime) {
    Start();
    SensiblePlayer player(*this);
    ASSERT_TRUE(player.PlayUntil(SensiblePlayer::IntroductionOver(4), 8 * Minute));
    for (int number = 1; number <= 3; ++number)
        EXPECT_TRUE(WhenReached(player, SensiblePlayer::IntroductionOver(number))) << number;
    // It kept buying, and a panel never held it up: one that has just opened is closed at the next look.
    player.PlayUntil(SensiblePlayer::FirstPrestige, player.PlaySeconds() + Minute);
    EXPECT_LE(player.Record().LongestWaitBefore(player.PlaySeconds()), 2 * Minute);
    EXPECT_GT(Get<IUpgradeableAreaModelPool>().UpgradeableAreaById(AreaGlossary::Classroom1).Progress().Value(), 0);
    player.PlayUntil(SensiblePlayer::FirstPrestige, player.PlaySeconds() + 5);
    EXPECT_TRUE(Report().Panels.empty()) << testing::PrintToString(Report().Panels);
}

TEST_F(SensiblePlay, ItBuildsTheSecondClassroomAndGivesItATeacher) {
    PreparedSavegame savegame;
    for (TutorialSavegame& tutorial : savegame.Data().TutorialPoolSavegame.Tutorials)
        tutorial.IsCompleted = tutorial.TutorialId != TutorialType::StaffTutorial;
    savegame.WithReputation(20).School().CashSavegame.Cash = 1500;
    WriteFile("savegame.json", savegame.ToJson());
    Start();
    SensiblePlayer player(*this);
    ASSERT_TRUE(player.PlayUntil(SensiblePlayer::Teaching(AreaGlossary::Classroom2.Value()), 10 * Minute));
    EXPECT_TRUE(Get<IStaffPersistenceRepository>().ByAssignedArea(AreaGlossary::Classroom2));
    EXPECT_TRUE(Get<IConstructableAreaModelRepository>().ById(AreaGlossary::Classroom2).IsFunctional().Value());
}

// A target's name is as short as keeps it apart from the others, so a lone reward to claim is just "claimButton".
TEST_F(SensiblePlay, ItClaimsAMissionThatIsTheOnlyOneToClaim) {
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    const auto& bundles = Get<IMissionBundlePool>().MissionBundleModels();
    const auto isClaimable = [](const auto& bundle) { return bundle->ActiveMissionClaimable().Value(); };
    Until([&] { return std::ranges::any_of(bundles, isClaimable); });
    ASSERT_EQ(std::ranges::count_if(bundles, isClaimable), 1);
    const auto& bundle = *std::ranges::find_if(bundles, isClaimable);
    const int mission = bundle->ActiveMission().Value()->Id();
    SensiblePlayer player(*this);
    player.PlayUntil("nothing", player.PlaySeconds() + Minute);
    EXPECT_NE(bundle->ActiveMission().Value()->Id(), mission);
}

// The list is longer than the panel: a reward further down is claimed too, as a player scrolls to it.
TEST_F(SensiblePlay, ItClaimsEveryMissionThatCanBeClaimedAlsoBelowThePanelsFold) {
    StartLevel(PreparedSavegame().TutorialsDone().FullyBuilt().WithReputation(200).ToJson());
    RunFrames(10);
    const auto& bundles = Get<IMissionBundlePool>().MissionBundleModels();
    std::map<int, int> claimable;
    for (const auto& bundle : bundles) {
        if (bundle->ActiveMissionClaimable().Value()) claimable[bundle->Id()] = bundle->ActiveMission().Value()->Id();
    }
    // More than the panel shows at once.
    ASSERT_GE(claimable.size(), 4U);
    SensiblePlayer player(*this);
    player.PlayUntil("nothing", player.PlaySeconds() + Minute);
    for (const auto& [bundle, mission] : claimable) {
        const auto& model = **std::ranges::find(bundles, bundle, [](const auto& each) { return each->Id(); });
        EXPECT_NE(model.ActiveMission().Value()->Id(), mission) << bundle;
    }
}

// Staff count as they are hired, by whom it may be; training one, which is all a full school leaves, is nothing new.
TEST_F(SensiblePlay, CooksAndJanitorsCountAsTheyAreHired) {
    StartLevel(PreparedSavegame().TutorialsDone().FullyBuilt().ToJson());
    SensiblePlayer player(*this);
    player.PlayUntil("nothing", player.PlaySeconds() + Minute);
    const auto& facilities = Get<FacilitiesConfig>();
    for (const auto& [area, staff] :
         {std::pair{"cafeteria-1", &facilities.Cooks}, std::pair{"hallway-1", &facilities.Janitors}}) {
        for (size_t index = 0; index < staff->size(); ++index) {
            const auto hired = WhenReached(player, SensiblePlayer::Hired(area, static_cast<int>(index)));
            EXPECT_TRUE(hired && *hired < 1) << area << " " << index;
        }
    }
}

TEST_F(SensiblePlay, ItTakesThePrestigeThatTheTutorialOffers) {
    PreparedSavegame savegame;
    for (TutorialSavegame& tutorial : savegame.Data().TutorialPoolSavegame.Tutorials) {
        tutorial.IsCompleted = tutorial.TutorialId != TutorialType::PrestigeSchoolsTutorial &&
                               tutorial.TutorialId != TutorialType::PrestigeSchoolsTutorial2;
    }
    WriteFile("savegame.json", savegame.FullyBuilt().WithReputation(430).ToJson());
    Start();
    SensiblePlayer player(*this);
    ASSERT_TRUE(player.PlayUntil(SensiblePlayer::FirstPrestige, 10 * Minute));
    // The school starts again from its first classroom, and the player builds it up again.
    const std::string secondClassroom =
        SensiblePlayer::AtLevel(SensiblePlayer::Teaching(AreaGlossary::Classroom2.Value()), 2);
    ASSERT_TRUE(player.PlayUntil(secondClassroom, player.PlaySeconds() + 20 * Minute));
    EXPECT_EQ(Get<IProgressModel>().PrestigeLevel().Value(), 2);
}

TEST_F(SensiblePlay, AfterTheFirstItTakesEveryPrestigeThatItMay) {
    PreparedSavegame savegame;
    savegame.TutorialsDone().Data().ProgressSavegame.PrestigeLevel[SchoolGlossary::FirstSchool] = 2;
    WriteFile("savegame.json", savegame.FullyBuilt().WithReputation(900).ToJson());
    Start();
    SensiblePlayer player(*this);
    ASSERT_TRUE(player.PlayUntil(SensiblePlayer::SecondPrestige, 5 * Minute));
    EXPECT_EQ(Get<IProgressModel>().PrestigeLevel().Value(), 3);
    EXPECT_TRUE(Report().Panels.empty());
}

// The pace is judged by these stretches, so both ends count, and what brings nothing new does not end one.
TEST(SensiblePlayTimeline, TheLongestStretchWithNothingNewRunsBetweenNewThings) {
    playtest::Timeline timeline;
    timeline.Reach(100, "a room");
    timeline.Reach(200, "an introduction", false);
    timeline.Reach(400, "a cook");
    timeline.Reach(450, "a janitor");
    const auto stretch = [&](double from, double to) {
        const auto longest = timeline.LongestWithNothingNew(from, to);
        return std::pair(longest.From, longest.To);
    };
    EXPECT_EQ(stretch(0, 1000), std::pair(450.0, 1000.0));
    EXPECT_EQ(stretch(0, 500), std::pair(100.0, 400.0));
    EXPECT_EQ(stretch(150, 420), std::pair(150.0, 400.0));
    EXPECT_EQ(stretch(500, 600), std::pair(500.0, 600.0));
}

}  // namespace
}  // namespace homeroom
