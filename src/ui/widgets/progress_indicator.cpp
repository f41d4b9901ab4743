/*
 * Turns a countdown into a share of progress and shows it in a view. An empty value means that
 * there is nothing to show, which the controller answers by hiding the view.
 */
#include "ui/widgets/progress_indicator.h"

#include "core/time/synced_countdown_timer.h"

namespace homeroom {

ProgressIndicatorController::ProgressIndicatorController(ProgressIndicatorView& view,
                                                         const rx::Observable<std::optional<float>>& progress,
                                                         IDisposer& disposer)
    : _view(view) {
    // A progress of 0 is still a value and shows an empty ring. The handler keeps this object's
    // address, so the controller must outlive the subscription.
    progress.Subscribe([this](std::optional<float> value) { value ? SetProgress(*value) : Hide(); }).AddTo(disposer);
}

void ProgressIndicatorController::SetProgress(float progress) const {
    _view.SetVisible(true);
    _view.SetProgress(progress);
}

std::optional<float> GetProgress(const ISyncedCountdownTimer& timer, bool isRunning, double secondsLeft) {
    if (!isRunning) return std::nullopt;
    // A countdown whose end has passed has no duration left to divide by.
    const double total = timer.TotalDurationSeconds();
    // With 45 of 60 seconds left this gives 15 / 60 = 0.25.
    return total > 0 ? float((total - secondsLeft) / total) : 1;
}

rx::Observable<std::optional<float>> GetProgressObservable(const ISyncedCountdownTimer& timer) {
    // CombineLatest waits for a value from both sources; the leading 0 means that only IsRunning
    // can hold it up. The timer is kept by reference and must outlive the subscriptions.
    return rx::CombineLatest(timer.SecondsLeft().StartWith(0), timer.IsRunning())
        .Select([&timer](double secondsLeft, bool isRunning) { return GetProgress(timer, isRunning, secondsLeft); });
}

}  // namespace homeroom
