/*
 * Runs the fullscreen offer panel. The view's subscriptions are made when it is initialized, while
 * its contents are filled in on each opening from the currently selected package. A click closes
 * the panel and starts the purchase.
 */
#include "game/shop/offers/fullscreen_iap_package_panel_controller.h"

#include "app/network/network_connection_service.h"
#include "core/reactive/reactive_property_extensions.h"
#include "game/economy/packages/iap_package_collection_model.h"
#include "game/shop/offers/fullscreen_iap_package_model.h"
#include "game/shop/offers/offer_configs.h"
#include "game/shop/offers/offer_views.h"
#include "game/shop/purchases/iap_service.h"

namespace homeroom {

void FullscreenIapPackagePanelController::Initialize() {
    _panel.ViewInitialized().Subscribe([this](FullscreenIapPackagePanelView& view) { Bind(view); }).AddTo(_disposer);
    // Filling belongs to opening, since the same view may show another package next time. Binding
    // there instead would add another click handler with each opening, and one click would then
    // purchase several times.
    _panel.OnOpened().Subscribe([this](FullscreenIapPackagePanelView& view) { Fill(view); }).AddTo(_disposer);
}

void FullscreenIapPackagePanelController::Bind(FullscreenIapPackagePanelView& view) {
    view.PackageView.PurchaseButton.OnClickAsObservable()
        .Subscribe([this] { OnPurchaseButtonClicked(); })
        .AddTo(_disposer);
    // Losing the connection closes the offer.
    IfFalse(_networkConnectionService.IsConnected().Changes()).Subscribe([this] { _panel.Close(); }).AddTo(_disposer);
    _iapService.IsInitialized()
        .Subscribe([&view](bool isReady) { view.PackageView.SetIsStoreReady(isReady); })
        .AddTo(_disposer);
}

void FullscreenIapPackagePanelController::Fill(FullscreenIapPackagePanelView& view) {
    const int iapId = _model.SelectedIapId().Value();
    // Throws for a package without offer settings, before the price is set.
    view.Show(_offerConfig.GetSettings(iapId));
    view.PackageView.SetButtonText(_packages.GetPackage(iapId).LocalizedPrice().Value());
}

void FullscreenIapPackagePanelController::OnPurchaseButtonClicked() {
    _panel.Close();
    // The id is read at the click, so it is the package last passed to `OpenFor`. Closing the
    // panel does not change it.
    _packages.GetPackage(_model.SelectedIapId().Value()).Purchase();
}

}  // namespace homeroom
