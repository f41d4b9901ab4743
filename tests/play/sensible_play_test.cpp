#include "game/areas/construction/constructable_area_model.h"
#include "game/areas/ids/area_id.h"
#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/characters/staff/staff_persistence.h"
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
    // It kept buying, and a panel that it opened never held it up.
    player.PlayUntil(SensiblePlayer::FirstPrestige, player.PlaySeconds() + Minute);
    EXPECT_LE(player.Record().LongestWaitBefore(player.PlaySeconds()), 2 * Minute);
    EXPECT_GT(Get<IUpgradeableAreaModelPool>().UpgradeableAreaById(AreaGlossary::Classroom1).Progress().Value(), 0);
    EXPECT_TRUE(Report().Panels.empty());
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
}

}  // namespace
}  // namespace homeroom
