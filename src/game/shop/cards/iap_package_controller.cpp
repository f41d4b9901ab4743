/*
 * Connects a purchase button to its package through four subscriptions: tap, label, availability
 * and store readiness. They all end with the disposer that is passed in.
 */
#include "game/shop/cards/iap_package_controller.h"

#include "game/economy/packages/iap_package_collection_model.h"
#include "game/shop/cards/iap_process_strategy.h"
#include "game/shop/cards/shop_item_views.h"
#include "game/shop/purchases/iap_service.h"
#include "ui/localization/localization_service.h"
#include "ui/localization/script_localization.h"

namespace homeroom {

IapPackageController::IapPackageController(Deps deps, int iapId, IapPackageView& view, IIapProcessStrategy& strategy,
                                           IDisposer& disposer)
    : Deps(deps) {
    auto* package = _packages.TryGetPackage(iapId);
    // An unknown id hides the button and subscribes to nothing. No error is logged here.
    if (!package) {
        view.SetIsAvailable(false);
        return;
    }

    // Captures the strategy by reference and the package by pointer, so both must last until the
    // disposer runs.
    view.PurchaseButton.OnClickAsObservable()
        .Subscribe([&strategy, package] { strategy.Process(*package); })
        .AddTo(disposer);
    // A button that buys follows the package's localized price. Any other shows the View text,
    // fetched anew whenever the language code changes.
    const rx::Observable<std::string> label =
        strategy.BuysAtOnce() ? package->LocalizedPrice()
                              : _localizationService.CurrentLanguageCode().Select(ScriptLocalization::View);
    label.Subscribe([&view](const std::string& text) { view.SetButtonText(text); }).AddTo(disposer);
    package->IsAvailable().Subscribe([&view](bool isAvailable) { view.SetIsAvailable(isAvailable); }).AddTo(disposer);
    _iapService.IsInitialized().Subscribe([&view](bool isReady) { view.SetIsStoreReady(isReady); }).AddTo(disposer);
}

}  // namespace homeroom
