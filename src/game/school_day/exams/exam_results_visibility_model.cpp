/*
 * Merges the open state of several panels and the progress of two tutorials into one blocked flag,
 * and derives from it whether exam results may appear. Blocking takes effect at once, while
 * release waits for a delay on the scaled clock.
 */
#include "game/school_day/exams/exam_results_visibility_model.h"

#include "core/reactive/reactive_property_extensions.h"
#include "game/tutorials/engine/tutorial_state.h"
#include "ui/panels/panel_management_service.h"

namespace homeroom {

class DecoratedAreaPanelView;
class FullscreenIapPackagePanelView;
class IapShopPurchaseFeedbackView;
class IdleCashGainedPopupView;
class IdleCashPanelView;
class RewardOverlayPanelView;
class ShopPanelView;

namespace {

constexpr TimeSpan Delay = TimeSpan::FromSeconds(1);

template <class... TViews>
rx::Observable<bool> IsAnyOpen(const IOpenedPanelProvider& panels) {
    return CombineUsingOr(panels.IsPanelOpenedAsObservable<TViews>()...);
}

}  // namespace

void ExamResultsVisibilityModel::Initialize() {
    const auto isPanelInTheWay =
        IsAnyOpen<IdleCashPanelView, IdleCashGainedPopupView, RewardOverlayPanelView, ShopPanelView,
                  FullscreenIapPackagePanelView, IapShopPurchaseFeedbackView, DecoratedAreaPanelView>(_panels);
    // Only real changes may reach SetBlocked, since each call restarts the delay: when one of two
    // open panels closes, the result stays true and nothing happens.
    CombineUsingOr(isPanelInTheWay, _staffTutorial->State().IsInProgress(), _janitorTutorial->State().IsInProgress())
        .DistinctUntilChanged()
        .Subscribe([this](bool isBlocked) { SetBlocked(isBlocked); })
        .AddTo(_disposer);
}

void ExamResultsVisibilityModel::SetBlocked(bool isBlocked) {
    // Drops a pending release before anything else. If a panel opens 0.4 seconds after the last
    // one closed, the old timer would otherwise allow the results 0.6 seconds later, on top of it.
    _waitLifecycle.Reset();
    if (isBlocked) return _canBeDisplayedNow.SetValue(false);
    rx::Timer(Delay, Clock::Scaled).Subscribe([this] { _canBeDisplayedNow.SetValue(true); }).AddTo(_waitLifecycle);
}

}  // namespace homeroom
