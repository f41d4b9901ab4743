/*
 * Tries to release a request as soon as it arrives. If it has to wait, the closing of the overlay
 * or of an idle cash panel leads to another try 0.2 seconds later. Both paths end in
 * `TryShowNext`, which checks every condition itself, so a surplus timer does nothing.
 */
#include "ui/reward_overlay/reward_overlay_model.h"

#include "ui/panels/panel_management_service.h"

namespace homeroom {

class IdleCashGainedPopupView;
class IdleCashPanelView;
class RewardOverlayPanelView;

namespace {

constexpr auto RetryDelay = TimeSpan::FromSeconds(0.2);

bool HoldsOverlaysBack(PanelType panel) {
    return panel.Is<IdleCashPanelView>() || panel.Is<IdleCashGainedPopupView>();
}

}  // namespace

void RewardOverlayModel::Initialize() {
    _panelManagementService.PanelClosed().Subscribe([this](PanelType panel) { OnPanelClosed(panel); }).AddTo(_disposer);
}

void RewardOverlayModel::ShowOverlay(const RewardOverlayDto& request) {
    _overlaysQueue.push_back(request);
    TryShowNext();
}

void RewardOverlayModel::OnPanelClosed(PanelType panel) {
    const bool isOverlay = panel.Is<RewardOverlayPanelView>();
    if (isOverlay) _currentOpen = false;
    if (_overlaysQueue.empty() || !(isOverlay || HoldsOverlaysBack(panel))) return;
    rx::Timer(RetryDelay).Subscribe([this] { TryShowNext(); }).AddTo(_disposer);
}

void RewardOverlayModel::TryShowNext() {
    if (_currentOpen || _overlaysQueue.empty()) return;
    if (std::ranges::any_of(_panelManagementService.OpenPanelViews(), HoldsOverlaysBack, &IPanelView::Type)) return;
    // Flag and queue are settled before subscribers hear of the request, so one that calls
    // `ShowOverlay` in turn only queues. Nothing but the closing of the overlay panel clears the
    // flag, so the receiver must open that panel for the queue to move on.
    _currentOpen = true;
    const auto request = std::move(_overlaysQueue.front());
    _overlaysQueue.pop_front();
    _showOverlay.OnNext(request);
}

}  // namespace homeroom
