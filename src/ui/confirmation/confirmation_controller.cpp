/*
 * Opens the panel for each request that the service emits, fills the view and wires its button for
 * that request alone.
 */
#include "ui/confirmation/confirmation_controller.h"

#include "ui/confirmation/confirmation_service.h"
#include "ui/confirmation/confirmation_view.h"

namespace homeroom {

void ConfirmationController::Initialize() {
    _confirmationService.OnNextConfirmationPanel()
        .Subscribe([this](const ConfirmationDto& request) { Ask(request); })
        .AddTo(_disposer);
}

void ConfirmationController::Ask(const ConfirmationDto& request) {
    _panel.Open();
    auto& view = _panel.View();
    view.Show(request);

    // The action is copied because the request is only a reference, while the tap comes later.
    const auto confirm = [this, action = request.ConfirmationAction] {
        // Closing first lets the action ask for another confirmation without that panel being
        // closed again.
        _panel.Close();
        action();
    };
    // Bound to the panel's visibility, since handlers that lived as long as the controller would
    // pile up and run earlier actions too.
    view.ConfirmButton.OnClickAsObservable().Subscribe(confirm).AddTo(_panel.VisibilityLifecycle());
    if (const auto& refuse = request.ConfirmationActionDisabled) {
        view.ConfirmButton.OnClickNonInteractableAsObservable().Subscribe(refuse).AddTo(_panel.VisibilityLifecycle());
    }
}

}  // namespace homeroom
