#pragma once

#include "game/tutorials/engine/tutorial_step.h"
#include "game/tutorials/tutorial_type.h"

/// Steps that wait, talk, report, or run other steps.
namespace homeroom {

class IAnalyticsBus;
class IAnalyticsService;
class IEngineAnalytics;
class IProgressionMilestonePayloadFactory;
class ITutorialDialogModel;
enum class AnalyticsEventType;
enum class TutorialMilestoneEvent;

/// Runs its children one after another, without a frame between them.
class SerialTutorialStep final : public TutorialStep<> {
public:
    explicit SerialTutorialStep(TutorialSteps children) : _children(std::move(children)) {}

    void Start(IDisposer& stepDisposer) override { StartChild(0, stepDisposer); }

private:
    void StartChild(size_t index, IDisposer& stepDisposer);

    TutorialSteps _children;
};

/// Runs its children side by side, until all have completed.
class ParallelTutorialStep final : public TutorialStep<> {
public:
    explicit ParallelTutorialStep(TutorialSteps children) : _children(std::move(children)) {}

    void Start(IDisposer& stepDisposer) override;

private:
    TutorialSteps _children;
};

class WaitForObservableTutorialStep : public TutorialStep<> {
public:
    explicit WaitForObservableTutorialStep(rx::Observable<> trigger) : _trigger(std::move(trigger)) {}

    void Start(IDisposer& stepDisposer) override { CompleteOn(_trigger, stepDisposer); }

private:
    rx::Observable<> _trigger;
};

/// The wait stands still while the game is paused, but not while only the school's clock is stopped.
class WaitSecondsTutorialStep final : public WaitForObservableTutorialStep {
public:
    explicit WaitSecondsTutorialStep(double seconds)
        : WaitForObservableTutorialStep(rx::Timer(TimeSpan::FromSeconds(seconds), Clock::Scaled)) {}
};

/// Never completes. It makes up the numbers in a tutorial that never starts.
class FakeRegularTutorialStep final : public TutorialStep<> {
public:
    void Start(IDisposer&) override {}
};

struct DialogTutorialStepDeps {
    ITutorialDialogModel& _dialog;
};

class DialogTutorialStep final : public TutorialStep<>, private DialogTutorialStepDeps {
public:
    using Deps = DialogTutorialStepDeps;
    DialogTutorialStep(Deps deps, TutorialType tutorial, int textId)
        : Deps(deps), _tutorial(tutorial), _textId(textId) {}

    void Start(IDisposer& stepDisposer) override;

private:
    TutorialType _tutorial;
    int _textId;
};

struct AnalyticsStepDeps {
    IEngineAnalytics& _engineAnalytics;
    IAnalyticsBus& _analyticsBus;
    IProgressionMilestonePayloadFactory& _payloadFactory;
};

class AnalyticsStep final : public TutorialStep<>, private AnalyticsStepDeps {
public:
    using Deps = AnalyticsStepDeps;
    AnalyticsStep(Deps deps, TutorialMilestoneEvent milestone) : Deps(deps), _milestone(milestone) {}

    void Start(IDisposer& stepDisposer) override;

private:
    TutorialMilestoneEvent _milestone;
};

struct MarketingAnalyticsStepDeps {
    IAnalyticsService& _analyticsService;
};

class MarketingAnalyticsStep final : public TutorialStep<>, private MarketingAnalyticsStepDeps {
public:
    using Deps = MarketingAnalyticsStepDeps;
    MarketingAnalyticsStep(Deps deps, AnalyticsEventType eventType) : Deps(deps), _eventType(eventType) {}

    void Start(IDisposer& stepDisposer) override;

private:
    AnalyticsEventType _eventType;
};

}  // namespace homeroom
