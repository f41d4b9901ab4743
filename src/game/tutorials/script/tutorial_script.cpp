/*
 * Shorthands that append ready-made steps; their effect comes only when those steps run.
 */
#include "game/tutorials/script/tutorial_script.h"

#include "game/tutorials/steps/flow_steps.h"
#include "game/tutorials/steps/game_state_steps.h"

namespace homeroom {

// The id goes with the tutorial's type, so `Say(0)` means a different dialog in each tutorial.
void TutorialScript::Say(int textId) {
    Add<DialogTutorialStep>(_tutorial, textId);
}

void TutorialScript::RunClock() {
    Add<SetGameTimeScaleTutorialStep>(1.0);
}

void TutorialScript::StopClock() {
    Add<SetGameTimeScaleTutorialStep>(0.0);
}

// Leaves the clock running even if it was stopped before the call.
void TutorialScript::StopToSay(int textId) {
    StopClock();
    Say(textId);
    RunClock();
}

void TutorialScript::Report(TutorialMilestoneEvent milestone) {
    Add<AnalyticsStep>(milestone);
}

}  // namespace homeroom
