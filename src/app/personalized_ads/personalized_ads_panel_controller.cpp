/*
 * Opens the panel whenever the model signals, and hands an accepting click back to the model.
 */
#include "app/personalized_ads/personalized_ads_panel_controller.h"

#include "app/personalized_ads/personalized_ads_model.h"
#include "app/personalized_ads/personalized_ads_panel_view.h"

namespace homeroom {

void PersonalizedAdsPanelController::Initialize() {
    _model.TriggerPanelOpen().Subscribe([this] { Open(); }).AddTo(_disposer);
}

void PersonalizedAdsPanelController::Open() {
    _panel.Open();
    // Each opening subscribes anew, so the subscription ends with the panel's visibility; tied to
    // `_disposer`, handlers would pile up and one click would run several.
    _panel.View()
        .AcceptButton.OnClickAsObservable()
        .Subscribe([this] {
            _panel.Close();
            _model.ShowNativePanel();
        })
        .AddTo(_panel.VisibilityLifecycle());
}

}  // namespace homeroom
