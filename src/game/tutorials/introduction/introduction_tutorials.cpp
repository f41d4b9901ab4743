/*
 * Writes the scripts of the four introductions as ordered lists of steps. A `Write` call only
 * queues steps, so anything it computes itself is fixed at that moment, before the first step
 * runs. The scripts share a frame: a start step, a started report, dialogs, a completed report,
 * and `EndSerialTutorialModeStep` last. In between, the first three set the clock running for a
 * single waiting step and stop it again before the script goes on.
 */
#include "game/tutorials/introduction/introduction_tutorials.h"

#include "app/analytics/analytics_service.h"
#include "game/areas/construction/constructable_area_view.h"
#include "game/areas/construction/construction_status.h"
#include "game/areas/decorations/decorated_area_model.h"
#include "game/areas/upgrades/upgradeable_area_item_data.h"
#include "game/tutorials/introduction/introduction_steps.h"
#include "game/tutorials/script/tutorial_script.h"
#include "game/tutorials/steps/build_steps.h"
#include "game/tutorials/steps/camera_steps.h"
#include "game/tutorials/steps/flow_steps.h"
#include "game/tutorials/steps/game_state_steps.h"
#include "game/tutorials/steps/panel_steps.h"
#include "game/tutorials/steps/upgrade_panel_steps.h"

namespace homeroom {

using enum TutorialMilestoneEvent;

// Dialog ids are labels, not positions: this script plays 0, 1, 5, 2, 3 and 4 in that order, so
// renumbering the calls to look tidy would show the wrong texts.
void Introduction1TutorialModel::Write(TutorialScript& script) const {
    const AreaId classroom = AreaGlossary::Classroom1;
    // The cash gift and the upgrade arrow below both use this item, so the player is given the
    // price of the very thing the arrow points at.
    const AreaItemId bookcase(8, classroom);

    // Of the introductions' start steps, only this one is handed the tutorial's disposer, for what
    // has to last beyond the step itself.
    script.Add<StartIntroduction1TutorialStep>(script.TutorialDisposer());
    script.Add<CloseAllPanelsTutorialStep>();
    script.Add<PrepareBuildClassroomTutorialStep>();
    script.Report(Tutorial1Started);
    script.Say(0);

    script.RunClock();
    script.Add<FollowBusArrivalTutorialStep>();
    script.StopClock();
    script.Add<WaitSecondsTutorialStep>(1.0);
    script.Say(1);

    script.Add<FocusWaypointTutorialStep>(NavigationLocation::Classroom1, 2.0F);
    script.Add<BuildRoomTutorialStep>(classroom);
    script.Say(5);
    script.Add<OpenDecoratedAreaPanelTutorialStep>(DecoratedAreaPanelDto{classroom, true});
    script.Say(2);
    script.Report(Tutorial1BuildComplete);

    script.RunClock();
    script.Add<FollowFirstStudentToAreaTutorialStep>(classroom);
    script.StopClock();
    script.Add<FocusWaypointTutorialStep>(NavigationLocation::Classroom1);
    script.Say(3);

    script.Add<WorldTutorialArrowUntilTriggerStep>(classroom);
    // The cost is looked up while the script is written. With a minimum level of 1 the gift is
    // `GetCost(bookcase, 2)`. It has to come before the arrows that lead to the upgrade button.
    script.Add<GiveCashTutorialStep>(_itemData.GetCost(bookcase, _itemData.GetMinLevel(bookcase) + 1));
    script.Add<ShowTutorialArrowOnItemInUpgradePanelTutorialStep>(bookcase);
    script.Add<ShowTutorialArrowOnAreaItemUpgradeButtonTutorialStep>();
    script.Report(Tutorial1UpgradeComplete);
    script.Add<ClosePanelWithArrowTutorialStep>(PanelType::Of<UpgradeableAreaPanelView>());
    script.Say(4);

    script.Report(Tutorial1Complete);
    script.Add<MarketingAnalyticsStep>(AnalyticsEventType::Tutorial1Complete);
    script.Add<EndSerialTutorialModeStep>();
}

void Introduction1TutorialModel::SkipTutorial() {
    IntroductionTutorial::SkipTutorial();
    if (State().IsCompleted().Value()) return;
    _sites->GetConstructableAreaView(AreaGlossary::Classroom1).SetState(ConstructionStatus::HasStaffAssigned);
    _decoratedAreas->ByIdOrCreate(AreaGlossary::Classroom1).ForceNotifyDecoratedIds();
}

void Introduction2TutorialModel::Write(TutorialScript& script) const {
    const AreaId cafeteria = AreaGlossary::Cafeteria1;
    const AreaItemId lunchTable(6, cafeteria);

    script.Add<StartIntroduction2TutorialStep>();
    script.Report(Tutorial2Started);
    script.Add<CloseAllPanelsTutorialStep>();
    script.Say(0);

    script.RunClock();
    script.Add<FollowFirstStudentToAreaTutorialStep>(cafeteria);
    script.StopClock();
    script.Say(1);
    script.Add<FocusWaypointTutorialStep>(NavigationLocation::Cafeteria1);
    script.Say(2);

    script.Add<WorldTutorialArrowUntilTriggerStep>(cafeteria);
    // Only the item is passed, not a sum, so the amount is not settled while the script is
    // written, as it is for the bookcase in the first tutorial.
    script.Add<GiveCashForNextUpgradeTutorialStep>(lunchTable);
    script.Add<ShowTutorialArrowOnItemInUpgradePanelTutorialStep>(lunchTable);
    script.Add<ShowTutorialArrowOnAreaItemUpgradeButtonTutorialStep>();
    // Queued before the panel is closed, so the upgrade is reported even if the player leaves with
    // the panel still open.
    script.Report(Tutorial2UpgradeComplete);
    script.Add<ClosePanelWithArrowTutorialStep>(PanelType::Of<UpgradeableAreaPanelView>());
    script.Say(3);

    script.Report(Tutorial2Complete);
    script.Add<MarketingAnalyticsStep>(AnalyticsEventType::Tutorial2Complete);
    script.Add<EndSerialTutorialModeStep>();
}

// Has no cash gift and no upgrade: it waits once, for the exam results, and sends no marketing
// event at the end.
void Introduction3TutorialModel::Write(TutorialScript& script) const {
    script.Add<StartIntroduction3TutorialStep>();
    script.Report(Tutorial3Started);
    script.Add<CloseAllPanelsTutorialStep>();
    script.Say(0);

    script.RunClock();
    // Has to come before the arrow step below, which points at a button of the panel awaited here.
    script.Add<WaitForPanelToOpenTutorialStep>(PanelType::Of<ExamResultsPanelView>());
    script.StopClock();
    script.Say(1);
    script.Add<ExamPanelOkButtonTutorialArrowStep>();

    script.Report(Tutorial3Complete);
    script.Add<EndSerialTutorialModeStep>();
}

// A single dialog between the two reports; this script leaves the clock alone.
void Introduction4TutorialModel::Write(TutorialScript& script) const {
    script.Add<StartIntroduction4TutorialStep>();
    script.Report(Tutorial4Started);
    script.Add<CloseAllPanelsTutorialStep>();
    script.Say(0);
    script.Report(Tutorial4Complete);
    script.Add<EndSerialTutorialModeStep>();
}

}  // namespace homeroom
