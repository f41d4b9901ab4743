/*
 * Writes the four school tutorials from two shared scripts, one for leaving and one for arriving.
 * The models add only what differs: the type, the milestones and, for a departure, the school and
 * the HUD button. Both halves of a pair must pass the same type, because the arrival step derives
 * from it which record to complete.
 */
#include "game/tutorials/schools/school_tutorials.h"

#include "game/school_day/overview/school_overview_button_view.h"
#include "game/tutorials/schools/school_steps.h"
#include "game/tutorials/script/tutorial_script.h"

namespace homeroom {
namespace {

using enum SchoolOverviewTutorialType;
using enum TutorialMilestoneEvent;

// Filled by position in the calls below: the started event comes first, and swapping the two would
// still compile.
struct Milestones {
    TutorialMilestoneEvent Started;
    TutorialMilestoneEvent Finished;
};

void WriteDeparture(TutorialScript& script, SchoolOverviewTutorialType type, SchoolId school,
                    const SchoolOverviewButtonView& hudButton, Milestones milestones) {
    script.Add<StartSchoolOverviewTutorialStep>(type, script.TutorialDisposer());
    script.Report(milestones.Started);
    script.StopToSay(0);

    script.Add<UiTutorialArrowUntilTriggerStep>(hudButton.ArrowPositionProvider, hudButton.Button.OnClickAsObservable(),
                                                false);
    script.StopToSay(1);

    // `StopToSay` has just set the clock running again, so it is stopped anew for as long as the
    // arrow in the panel is up.
    script.StopClock();
    script.Add<ShowTutorialArrowOnSchoolOverviewPanelTutorialStep>(school, type);
    script.RunClock();

    script.Report(milestones.Finished);
    script.Add<EndSerialTutorialModeStep>();
}

// Takes no school, since `HasArrived` works it out from the type.
void WriteArrival(TutorialScript& script, SchoolOverviewTutorialType type, Milestones milestones) {
    script.Add<StartSchoolsOverviewTutorial2Step>(type, script.TutorialDisposer());
    script.Report(milestones.Started);
    script.Add<DisplayUnlockedSchoolRewardTutorial2Step>(type);
    script.StopToSay(0);
    script.Report(milestones.Finished);
    script.Add<EndSerialTutorialModeStep>();
}

}  // namespace

void SwitchSchoolsTutorialModel::Write(TutorialScript& script) const {
    WriteDeparture(script, Switch, SchoolGlossary::SecondSchool, _hudButton,
                   {TutorialSwitchSchoolsStarted, TutorialSwitchSchoolsFinished});
}

void SwitchSchoolsTutorial2Model::Write(TutorialScript& script) const {
    WriteArrival(script, Switch, {TutorialSwitchSchools2Started, TutorialSwitchSchools2Finished});
}

// The arrow points at the first school, not the second: that is where `HasArrived` later looks for
// the new prestige level.
void PrestigeSchoolsTutorialModel::Write(TutorialScript& script) const {
    WriteDeparture(script, Prestige, SchoolGlossary::FirstSchool, _hudButton,
                   {TutorialPrestigeSchoolsStarted, TutorialPrestigeSchoolsFinished});
}

void PrestigeSchoolsTutorial2Model::Write(TutorialScript& script) const {
    WriteArrival(script, Prestige, {TutorialPrestigeSchools2Started, TutorialPrestigeSchools2Finished});
}

}  // namespace homeroom
