/*
 * Writes the scripts of two tutorials, one for a teacher and one for a janitor, as steps in the
 * order in which the player meets them. Both begin with a step that waits on the state of an area,
 * report their start, lead the player to the room and through the hire, then report their end and
 * leave the serial mode. The order matters, because several steps rely on a panel, a site or cash
 * that an earlier one has provided.
 */
#include "game/tutorials/staff/staff_tutorials.h"

#include "game/areas/upgrade_panel/upgradeable_area_panel_model.h"
#include "game/characters/staff/staff_config.h"
#include "game/school_day/progress/progress_model.h"
#include "game/tutorials/script/tutorial_script.h"
#include "game/tutorials/staff/staff_steps.h"
#include "game/tutorials/steps/build_steps.h"
#include "game/tutorials/steps/camera_steps.h"
#include "game/tutorials/steps/flow_steps.h"
#include "game/tutorials/steps/game_state_steps.h"
#include "game/tutorials/steps/mode_steps.h"
#include "game/tutorials/steps/panel_steps.h"

namespace homeroom {
namespace {

using enum TutorialMilestoneEvent;

constexpr int EntranceOrder = 7;
// A fixed sum. The teacher's gift follows the hiring price in the config, but this one has to be
// changed by hand.
constexpr double JanitorGift = 10;

}  // namespace

void StaffTutorialModel::Write(TutorialScript& script) const {
    const AreaId classroom = AreaGlossary::Classroom2;
    const AreaId teachersRoom = AreaGlossary::TeachersRoom;

    script.Add<ConstructableAreaStateStartTutorialStep>(classroom);
    script.Report(TutorialStaffStarted);
    script.Add<OpenDecoratedAreaPanelTutorialStep>(DecoratedAreaPanelDto{classroom});
    script.StopToSay(0);

    script.Add<FocusWaypointTutorialStep>(NavigationLocation::TeachersRoom);
    // Puts the site into the state in which construction can start. The next step points at the
    // build button without setting that state itself.
    script.Add<PrepareBuildTeachersRoomTutorialStep>();
    script.Add<BuildRoomTutorialStep>(teachersRoom);
    script.StopToSay(1);

    script.Add<WorldTutorialArrowUntilTriggerStep>(teachersRoom);
    script.StopToSay(2);
    // The cash has to come before the hire, since that step looks only once whether anyone can be
    // hired and is passed over if not.
    script.Add<GiveCashTutorialStep>(_staffConfig.HiringPrice);
    script.Add<TeachersRoomTutorialArrowStep>(TeachersRoomArrowType::Hire);
    script.StopToSay(3);
    script.Add<TeachersRoomTutorialArrowStep>(TeachersRoomArrowType::Close);

    script.Add<FocusWaypointTutorialStep>(NavigationLocation::Classroom2);
    script.Add<WorldTutorialArrowUntilTriggerStep>(classroom);
    // Opens the list for the step after it, which completes at once when the list isn't shown.
    script.Add<ShowTutorialArrowOnAssignButtonTutorialStep>();
    script.Add<ShowTutorialArrowOnAssignButton2TutorialStep>(classroom);
    script.StopToSay(4);

    script.Report(TutorialStaffFinished);
    script.Add<EndSerialTutorialModeStep>();
}

void JanitorTutorialModel::Write(TutorialScript& script) const {
    // Checked when the script is written. In any other school the script consists of a start that
    // never comes, a placeholder and the end of the mode.
    if (_progress.CurrentSchoolId().Value() != SchoolGlossary::FirstSchool) {
        script.Add<NeverStartsStartTutorialStep>();
        script.Add<FakeRegularTutorialStep>();
        return script.Add<EndSerialTutorialModeStep>();
    }
    const AreaId hallway = AreaGlossary::Hallway1;

    script.Add<ConstructableAreaStateStartTutorialStep>(hallway);
    script.Report(TutorialJanitorStarted);
    script.Add<OpenDecoratedAreaPanelTutorialStep>(DecoratedAreaPanelDto{hallway});
    script.StopClock();
    script.Say(0);

    script.Add<FocusWaypointTutorialStep>(NavigationLocation::Hallway);
    script.Add<WorldTutorialArrowUntilTriggerStep>(hallway);
    // Item and tab are chosen for the player, after the tap on the hallway has opened the panel.
    script.Add<SetUpgradeablePanelSelectedItemAndAreaStep>(hallway, EntranceOrder);
    script.Add<SetUpgradeablePanelActiveTabStep>(UpgradeableAreaTabType::Staff);
    script.Say(1);

    // The clock has stood still since before the first text, so both texts and the tap on the
    // hallway fall into a single stop.
    script.RunClock();
    script.Add<GiveCashTutorialStep>(JanitorGift);
    script.Add<ShowTutorialArrowOnJanitorTutorialStep>();
    // Does nothing if the player has closed the panel already.
    script.Add<ClosePanelWithArrowTutorialStep>(PanelType::Of<UpgradeableAreaPanelView>());

    script.Report(TutorialJanitorFinished);
    script.Add<EndSerialTutorialModeStep>();
}

}  // namespace homeroom
