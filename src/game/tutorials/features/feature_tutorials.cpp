/*
 * Writes the scripts of two short tutorials and defines the start steps they wait on. Both scripts
 * put a dialog between two milestone reports and close with the end step of the same mode as their
 * start step. The statistics tutorial is serial and waits for its panel to open; the ad boost
 * tutorial is parallel and waits for an earlier tutorial.
 */
#include "game/tutorials/features/feature_tutorials.h"

#include "game/economy/ad_boost/ad_boost_hud_button_view.h"
#include "game/tutorials/script/tutorial_script.h"
#include "game/tutorials/steps/arrow_steps.h"
#include "game/tutorials/steps/mode_steps.h"
#include "ui/panels/panel_management_service.h"

namespace homeroom {

// A declaration is enough, because the view serves here only as a template argument that picks the
// panel.
class SchoolStatisticsPanelView;

namespace {

using enum TutorialMilestoneEvent;

struct StartStatisticsTutorialStepDeps {
    SerialTutorialMode& _mode;
    IPanelManagementService& _panels;
};

class StartStatisticsTutorialStep final : public AbstractStartSerialTutorialModeStep,
                                          private StartStatisticsTutorialStepDeps {
public:
    using Deps = StartStatisticsTutorialStepDeps;
    // The mode comes from the parameter, because the base that stores the deps is constructed
    // after the step base.
    explicit StartStatisticsTutorialStep(Deps deps) : AbstractStartSerialTutorialModeStep(deps._mode), Deps(deps) {}

private:
    rx::Observable<bool> StartEvent() override {
        return RunOn(ForPanel<SchoolStatisticsPanelView>(_panels.PanelOpened()));
    }
};

struct StartAdBoostTutorialStepDeps {
    ITutorialPoolPersistence& _tutorials;
};

class StartAdBoostTutorialStep final : public AbstractStartParallelTutorialModeStep,
                                       private StartAdBoostTutorialStepDeps {
public:
    using Deps = StartAdBoostTutorialStepDeps;
    explicit StartAdBoostTutorialStep(Deps deps) : Deps(deps) {}

private:
    rx::Observable<bool> StartEvent() override { return After(_tutorials, TutorialType::Introduction4Tutorial); }
};

}  // namespace

void StatisticsTutorialModel::Write(TutorialScript& script) const {
    script.Add<StartStatisticsTutorialStep>();
    script.Report(TutorialStatisticsStarted);
    script.Say(0);
    script.Report(TutorialStatisticsEnded);
    // A tutorial's end step must be its last, so new steps belong above this line.
    script.Add<EndSerialTutorialModeStep>();
}

void AdBoostTutorialModel::Write(TutorialScript& script) const {
    script.Add<StartAdBoostTutorialStep>();
    script.Report(TutorialAdBoostStarted);
    // The arrow waits for a click on the HUD button, so the dialog follows the player's press.
    script.Add<UiTutorialArrowUntilTriggerStep>(_hudButton.ArrowPositionProviderView,
                                                _hudButton.Button.OnClickAsObservable(), false);
    script.StopToSay(0);
    script.Report(TutorialAdBoostFinished);
    script.Add<EndParallelTutorialModeStep>();
}

}  // namespace homeroom
