#pragma once

#include "app/analytics/tutorial_milestone_event.h"
#include "game/tutorials/engine/tutorial_step.h"
#include "game/tutorials/tutorial_type.h"
#include "platform/di/deps.h"

namespace homeroom {

/// Collects a tutorial's steps, line by line. The commonest have words of their own.
class TutorialScript {
public:
    TutorialScript(di::Container& container, TutorialType tutorial, IDisposer& tutorialDisposer)
        : _container(container), _tutorial(tutorial), _tutorialDisposer(tutorialDisposer) {}

    /// Adds a step, made from its `Deps` and these arguments.
    template <std::derived_from<ITutorialStep> Step, class... Args>
    void Add(Args&&... args) {
        _steps.push_back(di::Factory<Step, Args&&...>(_container).Create(std::forward<Args>(args)...));
    }

    /// One of this tutorial's dialogs in config/tutorial_dialogs.json.
    void Say(int textId);
    void RunClock();
    void StopClock();
    /// Stops the clock for the length of a dialog.
    void StopToSay(int textId);
    void Report(TutorialMilestoneEvent milestone);

    /// For what a step holds until the whole tutorial is over.
    IDisposer& TutorialDisposer() const { return _tutorialDisposer; }
    const TutorialSteps& Steps() const { return _steps; }

private:
    di::Container& _container;
    TutorialType _tutorial;
    IDisposer& _tutorialDisposer;
    TutorialSteps _steps;
};

}  // namespace homeroom
