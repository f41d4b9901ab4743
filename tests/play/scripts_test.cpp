/*
 * Runs a written script of play commands against a prepared savegame, then restarts the level and
 * checks in the savegame what the script cannot read from the screen.
 */
#include <fstream>
#include <sstream>

#include "game/areas/facilities/facilities_config.h"
#include "playtest/commands.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"

namespace homeroom {
namespace {

class Scripts : public PlayTest {
protected:
    /// Plays a file of scripts/ as the `playtest` program does.
    void Play(const std::string& name) {
        // Relative to the working directory, so the tests have to run from the folder that holds
        // play/.
        std::ifstream script("play/scripts/" + name);
        ASSERT_TRUE(script) << name;
        std::stringstream answers;
        Start();
        const bool passed = playtest::RunScript(*this, script, answers);
        std::string answer;
        // Skips the answers that went well and stops at the first that did not, which the
        // assertion then prints.
        while (std::getline(answers, answer) && answer.starts_with(R"({"ok":true)")) {
        }
        ASSERT_TRUE(passed) << answer;
    }
};

TEST_F(Scripts, ASchoolIsRunByTapsAlone) {
    using namespace AreaGlossary;
    auto savegame = PreparedSavegame().TutorialsDone().WithClassrooms(5).Rich().WithReputation(599);
    savegame.School().ConstructableAreaSavegamePool.ConstructableAreas[Hallway1].ConstructionStatus =
        ConstructionStatus::IsConstructed;
    // Play() starts the game, so the savegame has to be written before it.
    WriteFile("savegame.json", savegame.ToJson());
    // A fatal assertion inside Play() leaves just that method; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(Play("run_a_school.txt"));

    // What the script cannot tell from texts.
    RestartLevel();
    EXPECT_NE(Get<DecoratedAreaCollectionSavegame>().DecoratedAreas.at(Classroom6).Floor,
              DecoratedAreaSavegame::DefaultComponent);
    const auto& staff = Get<JanitorCollectionSavegame>().JanitorSavegames;
    EXPECT_TRUE(staff.contains(Get<FacilitiesConfig>().Janitors[0].Id));
    // Cooks are kept in the same collection as janitors, so both are looked up there.
    EXPECT_TRUE(staff.contains(Get<FacilitiesConfig>().Cooks[3].Id));
}

}  // namespace
}  // namespace homeroom
