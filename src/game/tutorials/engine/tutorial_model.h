#pragma once

#include <functional>
#include <optional>

#include "core/lifetime/custom_lifecycle.h"
#include "game/tutorials/engine/reactive_state_machine.h"
#include "game/tutorials/engine/tutorial_state.h"
#include "game/tutorials/engine/tutorial_step.h"

namespace homeroom {

class ITutorialPersistence;

/// `None` while the start step waits.
enum class TutorialExecutionState { None = 0, Running = 1, Completed = 2 };
ENUM_NAMES(TutorialExecutionState, None, Running, Completed);

/// Throws `ArgumentException` unless there are a start step, regular steps and an end step, in that order.
void AssertStepsAreValid(std::string_view tutorialName, const TutorialSteps& steps);

/// Starts a tutorial's steps one after another, at most one a frame, and records its completion.
class TutorialModel final : public ITutorialState {
public:
    /// Its argument ends when the tutorial completes or restarts.
    using StepsFactory = std::function<TutorialSteps(IDisposer& tutorialDisposer)>;

    TutorialModel(ITutorialPersistence& persistence, IMVPLogger& logger, IDisposer& disposer, StepsFactory makeSteps);
    TutorialModel(const TutorialModel&) = delete;
    TutorialModel& operator=(const TutorialModel&) = delete;

    /// Makes the steps and starts the first, unless the tutorial is completed.
    void Initialize();
    /// A running tutorial goes to its end step; one that still waits is completed at once.
    void SkipTutorial();

    TutorialType TutorialId() const override;
    rx::ReadOnlyProperty<int> StepIndex() const override { return _stepIndex; }
    rx::ReadOnlyProperty<bool> IsCompleted() const override;
    rx::ReadOnlyProperty<TutorialExecutionState> ExecutionState() const { return _executionState; }
    rx::ReadOnlyProperty<ITutorialStep*> CurrentStep() const { return _currentStep; }
    /// The index of the step, before `StepIndex` moves on.
    rx::Observable<int> OnStepCompleted() const { return _onStepCompleted; }

private:
    int LastIndex() const { return static_cast<int>(_steps.size()) - 1; }
    void StartStep(int index);
    void HandleCompletion(const ITutorialStep& step);
    void CompleteTutorial();
    void Restart();

    ITutorialPersistence& _persistence;
    IMVPLogger& _logger;
    StepsFactory _makeSteps;
    CustomLifecycle _stepDisposer;
    CustomLifecycle _tutorialDisposer;
    rx::Subject<int> _onStepCompleted;
    rx::Property<TutorialExecutionState> _executionState;
    rx::Property<int> _stepIndex;
    rx::Property<ITutorialStep*> _currentStep;
    std::optional<ReactiveStateMachine<TutorialExecutionState>> _stateMachine;
    TutorialSteps _steps;
    bool _initialized = false;
};

}  // namespace homeroom
