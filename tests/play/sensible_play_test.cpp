#include "game/areas/ids/area_id.h"
#include "game/characters/staff/staff_persistence.h"
#include "sensible_play/sensible_player.h"
#include "support/play_test.h"

namespace homeroom {
namespace {

using playtest::SensiblePlayer;

constexpr double Minute = 60;

class SensiblePlay : public PlayTest {};

// The opening of the pacing that `sensible_play` measures in full.
TEST_F(SensiblePlay, TheIntroductionsAndTheSecondClassroomComeInTime) {
    Start();
    SensiblePlayer player(*this);
    const std::string secondClassroom = SensiblePlayer::Teaching(AreaGlossary::Classroom2.Value());
    ASSERT_TRUE(player.PlayUntil(secondClassroom, 20 * Minute));

    for (int number = 1; number <= 4; ++number) {
        const std::string over = SensiblePlayer::IntroductionOver(number);
        const auto& milestones = player.Record().Milestones();
        const auto reached = std::ranges::find(milestones, over, &playtest::Milestone::What);
        ASSERT_NE(reached, milestones.end()) << over;
        EXPECT_LE(reached->Seconds, 8 * Minute) << over;
    }
    EXPECT_LE(player.Record().LongestWaitBefore(player.PlaySeconds()), 2 * Minute);
    // Bought by taps, not given: the second classroom has a teacher and the school has more than its first items.
    EXPECT_TRUE(Get<IStaffPersistenceRepository>().ByAssignedArea(AreaGlossary::Classroom2));
    EXPECT_GT(Cash(), 0);
}

}  // namespace
}  // namespace homeroom
