/*
 * Drives one tutorial from its start step to its end step. `Initialize` makes and checks the steps
 * and starts the first; each completion then comes back to `HandleCompletion`, which starts the
 * next step or finishes the tutorial. One lifetime is reset between steps, the other lasts until
 * the tutorial completes or restarts. The persisted flag decides whether steps are made at all.
 */
#include "game/tutorials/engine/tutorial_model.h"

#include "game/tutorials/persistence/tutorial_persistence.h"

namespace homeroom {
namespace {

template <class Contract>
bool Is(const std::shared_ptr<ITutorialStep>& step) {
    return dynamic_cast<const Contract*>(step.get()) != nullptr;
}

}  // namespace

void AssertStepsAreValid(std::string_view tutorialName, const TutorialSteps& steps) {
    const auto require = [tutorialName](bool holds, std::string_view rule) {
        if (!holds) throw ArgumentException(text::Format("[{0}] {1}", tutorialName, rule));
    };
    const auto requireOne = [&](std::string_view contract, std::ptrdiff_t count) {
        require(count == 1, text::Format("There must be exactly 1 {0}, found {1}", contract, count));
    };
    require(steps.size() >= 3, "There must be at least a start, end and regular step");
    // The size check has thrown for an empty list by now, so `front` and `back` exist.
    require(Is<IStartTutorialStep>(steps.front()), "First step must be of type IStartTutorialStep");
    require(Is<IEndTutorialStep>(steps.back()), "Last step must be of type IEndTutorialStep");
    // As both ends are checked above, a count of one keeps further start and end steps out of the
    // middle.
    requireOne("IStartTutorialStep", std::ranges::count_if(steps, Is<IStartTutorialStep>));
    requireOne("IEndTutorialStep", std::ranges::count_if(steps, Is<IEndTutorialStep>));
}

TutorialModel::TutorialModel(ITutorialPersistence& persistence, IMVPLogger& logger, IDisposer& disposer,
                             StepsFactory makeSteps)
    : _persistence(persistence),
      _logger(logger),
      _makeSteps(std::move(makeSteps)),
      _stepDisposer(disposer),
      _tutorialDisposer(disposer) {}

void TutorialModel::Initialize() {
    using enum TutorialExecutionState;
    if (std::exchange(_initialized, true)) {
        return _logger.Warning("Should not run TutorialModel.Initialize more than once!");
    }
    if (IsCompleted().Value()) return;

    _steps = _makeSteps(_tutorialDisposer);
    AssertStepsAreValid(ToString(TutorialId()), _steps);
    for (const auto& step : _steps) {
        if (const auto* restarter = dynamic_cast<const IRestartTutorialStep*>(step.get())) {
            restarter->OnRestartRequired().Subscribe([this] { Restart(); }).AddTo(_tutorialDisposer);
        }
    }

    _stateMachine.emplace(
        StateMachineBuilder<TutorialExecutionState>(_logger).Allow(None, Running).Allow(Running, Completed).Build());
    _executionState.Follow(_stateMachine->State()).Detach();
    StartStep(0);
}

void TutorialModel::SkipTutorial() {
    if (!_initialized) return _logger.Warning("Should run TutorialModel.Initialize before calling any other method!");
    // Ends the current step first, so that a completion still waiting out its frame can't move the
    // tutorial on after the skip.
    _stepDisposer.Reset();
    if (IsCompleted().Value()) return;

    const auto state = _stateMachine ? _stateMachine->State().Value() : TutorialExecutionState::Completed;
    switch (state) {
        case TutorialExecutionState::Running: return StartStep(LastIndex());
        case TutorialExecutionState::None:
            // The machine has no move from None to Completed, so a waiting tutorial must pass
            // through Running.
            _stateMachine->To(TutorialExecutionState::Running);
            return CompleteTutorial();
        case TutorialExecutionState::Completed:
            throw InvalidOperationException("Invalid state: _stateMachine.State.Value = Completed");
    }
}

TutorialType TutorialModel::TutorialId() const {
    return _persistence.TutorialId();
}

rx::ReadOnlyProperty<bool> TutorialModel::IsCompleted() const {
    return _persistence.IsCompleted();
}

void TutorialModel::StartStep(int index) {
    ITutorialStep& step = *_steps[index];
    _stepIndex.SetValue(index);
    _currentStep.SetValue(&step);
    // Subscribed before `Start`, since a step may complete inside it. The frame's delay lets
    // `Start` return before the step's lifetime is reset, and keeps a row of instantly completed
    // steps from nesting their calls.
    step.OnCompleted().DelayFrame(1).Subscribe([this, &step] { HandleCompletion(step); }).AddTo(_stepDisposer);
    step.Start(_stepDisposer);
}

void TutorialModel::HandleCompletion(const ITutorialStep& step) {
    if (const auto* start = dynamic_cast<const IStartTutorialStep*>(&step)) {
        _stateMachine->To(TutorialExecutionState::Running);
        // The jump makes the test below finish the tutorial without starting the end step. With 5
        // steps the index goes from 0 to 4, and 4 is also what `OnStepCompleted` emits.
        if (!start->CanContinueTutorial()) _stepIndex.SetValue(LastIndex());
    }

    const int index = _stepIndex.Value();
    if (index == LastIndex()) {
        CompleteTutorial();
        return _onStepCompleted.OnNext(index);
    }
    // Also drops repeated completions of the same step, which would otherwise skip its successor.
    _stepDisposer.Reset();
    _onStepCompleted.OnNext(index);
    StartStep(index + 1);
}

void TutorialModel::CompleteTutorial() {
    _stepDisposer.Reset();
    _tutorialDisposer.Reset();
    _stateMachine->To(TutorialExecutionState::Completed);
    _persistence.IsCompleted().SetValue(true);
}

void TutorialModel::Restart() {
    _logger.Debug("Tutorial {0} Restarting", TutorialId());
    _stepDisposer.Reset();
    _tutorialDisposer.Reset();
    // `Initialize` turns away a second run and a completed tutorial, so both flags are cleared
    // before the call.
    _initialized = false;
    _persistence.IsCompleted().SetValue(false);
    Initialize();
}

}  // namespace homeroom
