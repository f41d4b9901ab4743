/*
 * Drives the tutorial engine with hand-completed fake steps, and checks its parts on their own:
 * step list validation, the state machine, composite steps and the paged dialog. The fixture's
 * model gets a start, a middle and an end step. Tests call Complete or raise a restart request,
 * then read start counts, running flags and the savegame. A completion is handled in a later
 * frame, so tests wait before they look at its effect, while restart and skip are checked without
 * a wait.
 */
#include "game/tutorials/dialog/tutorial_dialog_config.h"
#include "game/tutorials/dialog/tutorial_dialog_model.h"
#include "game/tutorials/engine/tutorial_model.h"
#include "game/tutorials/persistence/tutorial_persistence.h"
#include "game/tutorials/persistence/tutorial_savegame.h"
#include "game/tutorials/steps/flow_steps.h"
#include "support/scope_test.h"

namespace homeroom {
namespace {

using testing::ElementsAre;

template <class Contract = ITutorialStep>
struct FakeStep : TutorialStep<Contract> {
    using TutorialStep<Contract>::Complete;

    void Start(IDisposer& stepDisposer) override {
        ++Starts;
        // Disposing this does nothing in itself; it marks when the owner of stepDisposer ends the
        // step. IsRunning therefore stays true after Complete until that owner acts.
        Scope = rx::Disposable::Create([] {}).AddTo(stepDisposer);
    }
    bool IsRunning() const { return !Scope.IsDisposed(); }

    int Starts = 0;
    rx::Disposable Scope;
};

struct FakeStart : FakeStep<IStartTutorialStep> {
    bool CanContinueTutorial() const override { return CanContinue; }
    bool CanContinue = true;
};

struct FakeRestart : FakeStep<IRestartTutorialStep> {
    rx::Observable<> OnRestartRequired() const override { return Requests; }
    rx::Subject<> Requests;
};

class TutorialEngine : public ScopeTest {
protected:
    void Pass(auto& step) {
        step->Complete();
        Wait(0.04);
    }

    // Members are built in this order, and the model comes last because it takes the persistence
    // and logger by reference or value and its factory reads the three steps.
    TutorialSavegame _savegame;
    TutorialPersistence _persistence{_savegame, _disposer};
    Logger _logger;
    std::shared_ptr<FakeStart> _start = std::make_shared<FakeStart>();
    std::shared_ptr<FakeRestart> _middle = std::make_shared<FakeRestart>();
    std::shared_ptr<FakeStep<IEndTutorialStep>> _end = std::make_shared<FakeStep<IEndTutorialStep>>();
    TutorialModel _model{_persistence, _logger, _disposer,
                         [this](IDisposer&) { return TutorialSteps{_start, _middle, _end}; }};
};

TEST_F(TutorialEngine, HandlesEachCompletionOnceAndInALaterFrame) {
    const auto& handled = Record(_model.OnStepCompleted());
    _model.Initialize();
    _start->Complete();
    // A second completion in the same frame must not count: handled would otherwise hold 0 twice,
    // or the middle step would be passed over.
    _start->Complete();
    EXPECT_EQ(_middle->Starts, 0);

    Wait(0.1);
    EXPECT_FALSE(_start->IsRunning());
    EXPECT_TRUE(_middle->IsRunning());

    Pass(_middle);
    EXPECT_FALSE(_savegame.IsCompleted);
    Pass(_end);
    EXPECT_TRUE(_savegame.IsCompleted);
    EXPECT_THAT(handled, ElementsAre(0, 1, 2));
}

TEST_F(TutorialEngine, AStartStepMayCloseTheTutorial) {
    _start->CanContinue = false;
    _model.Initialize();
    Pass(_start);
    EXPECT_TRUE(_savegame.IsCompleted);
    EXPECT_EQ(_middle->Starts + _end->Starts, 0);
}

TEST_F(TutorialEngine, ARestartWaitsAgainAndASkipGoesThroughTheEndStep) {
    _model.Initialize();
    Pass(_start);
    _middle->Requests.OnNext();
    EXPECT_EQ(_model.ExecutionState().Value(), TutorialExecutionState::None);
    // One start comes from Initialize, the other from the restart request.
    EXPECT_EQ(_start->Starts, 2);

    Pass(_start);
    _model.SkipTutorial();
    EXPECT_FALSE(_middle->IsRunning());
    EXPECT_TRUE(_end->IsRunning());
}

TEST_F(TutorialEngine, RefusesAMalformedListOfSteps) {
    // Each list breaks one rule while meeting those checked before it. For example, start, start,
    // end has three steps and the right ends, so only the count of start steps can refuse it.
    const std::pair<TutorialSteps, std::string> cases[] = {
        {{_start, _end}, "[Test] There must be at least"},
        {{_middle, _start, _end}, "First step must be"},
        {{_start, _end, _middle}, "Last step must be"},
        {{_start, _start, _end}, "exactly 1 IStartTutorialStep, found 2"},
        {{_start, _end, _end}, "exactly 1 IEndTutorialStep, found 2"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { AssertStepsAreValid("Test", each.first); },
                    testing::ThrowsMessage<ArgumentException>(testing::HasSubstr(each.second)));
    }
}

TEST_F(TutorialEngine, TheStateMachineMakesOnlyTheListedMoves) {
    using enum TutorialExecutionState;
    auto builder = StateMachineBuilder<TutorialExecutionState>(_logger).Allow(None, Running).AllowFromAny(None);
    auto strict = builder.Build();
    strict.To(Running);
    // Running to Running is not listed, and AllowFromAny(None) only opens moves back to None.
    EXPECT_THROW(strict.To(Running), InvalidOperationException);
    strict.To(None);

    auto lenient = builder.ThrowOnBadTransitionAttempt(false).Build();
    lenient.To(Completed);
    // With throwing off, a refused move leaves the state as it was.
    EXPECT_EQ(lenient.State().Value(), None);
}

TEST_F(TutorialEngine, CompositeStepsWaitForAllTheirChildren) {
    ParallelTutorialStep parallel({std::make_shared<SerialTutorialStep>(TutorialSteps{_start, _middle}), _end});
    const auto& completions = Record(parallel.OnCompleted());
    rx::CompositeDisposable scope;
    parallel.Start(scope);
    EXPECT_TRUE(_start->IsRunning() && !_middle->IsRunning() && _end->IsRunning());

    _start->Complete();
    _end->Complete();
    // The serial step starts its next child within the Complete call, with no wait. The parallel
    // step stays open, since its serial child still has the middle step to finish.
    EXPECT_TRUE(!_start->IsRunning() && _middle->IsRunning() && completions.empty());
    _middle->Complete();
    EXPECT_EQ(completions.size(), 1);
    scope.Dispose();
}

TEST_F(TutorialEngine, TheDialogPagesThroughItsTextAndAMissingOneEndsAtOnce) {
    const TutorialDialogConfig config{{{TutorialType::StaffTutorial, {{0, {"One", "Two"}}}}}};
    TutorialDialogModel dialog({config});
    const auto& pages = Record(dialog.DialogText().Changes());
    const auto& completions = Record(dialog.DialogCompleted());

    dialog.ShowDialog(TutorialType::StaffTutorial, 0);
    dialog.Continue();
    EXPECT_FALSE(dialog.HasNextPage().Value());
    EXPECT_TRUE(completions.empty());
    dialog.Continue();
    dialog.ShowDialog(TutorialType::StaffTutorial, 1);
    EXPECT_THAT(pages, ElementsAre("One", "Two", ""));
    // One completion comes from Continue on the last page, the other from asking for entry 1,
    // which the config lacks.
    EXPECT_EQ(completions.size(), 2);
}

}  // namespace
}  // namespace homeroom
