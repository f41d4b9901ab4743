/*
 * Runs steps within other steps, shows dialogs and reports progress. Serial and parallel steps
 * share RunChild, which gives each child its own scope and calls back once when the child
 * completes. The serial step uses that call to start the next child, the parallel one to count
 * down.
 */
#include "game/tutorials/steps/flow_steps.h"

#include "app/analytics/analytics_bus.h"
#include "app/analytics/analytics_service.h"
#include "app/analytics/engine_analytics.h"
#include "app/analytics/progression_milestone_payload_factory.h"
#include "core/lifetime/disposer.h"
#include "game/tutorials/dialog/tutorial_dialog_model.h"
#include "platform/loop/deferred.h"

namespace homeroom {
namespace {

/// Starts the child in a scope of its own, which ends with its first completion, just before `onCompleted`.
void RunChild(ITutorialStep& child, IDisposer& stepDisposer, const std::function<void()>& onCompleted) {
    const auto scope = AddTo(MakeDeferred<rx::CompositeDisposable>(), stepDisposer);
    // Subscribed before the start, since a child such as AnalyticsStep completes within its Start.
    child.OnCompleted()
        .Take(1)
        .Subscribe([scope, onCompleted] {
            scope->Dispose();
            onCompleted();
        })
        .AddTo(stepDisposer);
    child.Start(*scope);
}

}  // namespace

void SerialTutorialStep::StartChild(size_t index, IDisposer& stepDisposer) {
    // Also covers an empty list, where 0 == 0 completes the step at once. With three children it
    // is index 3 that ends it.
    if (index == _children.size()) return Complete();
    RunChild(*_children[index], stepDisposer, [this, index, &stepDisposer] { StartChild(index + 1, stepDisposer); });
}

void ParallelTutorialStep::Start(IDisposer& stepDisposer) {
    if (_children.empty()) return Complete();
    // Holds the full number before any child starts. Of two children, one that completes at once
    // only brings it from 2 to 1.
    const auto childrenLeft = std::make_shared<size_t>(_children.size());
    for (const auto& child : _children) {
        RunChild(*child, stepDisposer, [this, childrenLeft] {
            if (--*childrenLeft == 0) Complete();
        });
    }
}

void DialogTutorialStep::Start(IDisposer& stepDisposer) {
    // Listens before the dialog is shown, so that its end can't be missed.
    CompleteOn(_dialog.DialogCompleted(), stepDisposer);
    _dialog.ShowDialog(_tutorial, _textId);
}

void AnalyticsStep::Start(IDisposer&) {
    _engineAnalytics.LogTutorialMilestone(_milestone);
    _analyticsBus.Publish(_payloadFactory.CreateTutorialStepCompleted(_milestone));
    Complete();
}

void MarketingAnalyticsStep::Start(IDisposer&) {
    _analyticsService.Publish(_eventType);
    Complete();
}

}  // namespace homeroom
