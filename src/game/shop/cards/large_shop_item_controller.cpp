/*
 * Fills a large card from its settings, hands its button to an IapPackageController and then
 * decides whether the card is seen. The button and the card are shown or hidden separately, which
 * lets an owned package keep its card after it has gone off sale.
 */
#include "game/shop/cards/large_shop_item_controller.h"

#include "core/logging/logger.h"
#include "core/reactive/reactive_property_extensions.h"
#include "game/economy/packages/iap_package_collection_model.h"
#include "game/shop/cards/shop_item_views.h"
#include "game/shop/shop/shop_packages_config.h"
#include "ui/localization/localization_service.h"

namespace homeroom {

DefaultLargeShopItemController::DefaultLargeShopItemController(Deps deps, int iapId, LargeShopItemView& view,
                                                               IIapProcessStrategy& strategy, IDisposer& disposer,
                                                               bool hideIfUnavailable)
    : Deps(deps) {
    const auto* settings = _shopPackagesConfig.TryGetIapOfferSettings(iapId);
    if (!settings) {
        _logger.Error("Can't find settings for IapPackage with id {0}", iapId);
        return;
    }

    view.SetName(text::Format("iap_{0}", iapId));
    view.SetImage(settings->ShopImage);
    view.SetBackground(settings->Background);
    view.SetTitleText(_localizationService.GetTranslation(settings->Title));
    view.SetBannerText(_localizationService.GetTranslation(settings->BannerText));
    view.SetDescriptionText(_localizationService.GetTranslation(settings->Description));
    _packageControllerFactory.Create(iapId, view.PackageView, strategy, disposer);

    // Sets the state for a package that isn't found: a card that may hide stays hidden, while any
    // other stays visible without its button.
    view.SetVisible(!hideIfUnavailable);
    const auto* package = _packages.TryGetPackage(iapId);
    if (!package) return;
    package->IsOwned().Subscribe([&view](bool isOwned) { view.SetIsOwned(isOwned); }).AddTo(disposer);
    // From here on, visibility follows the package. Without the flag, the card stays visible
    // whatever the package's state.
    if (!hideIfUnavailable) return;
    // Off sale but owned gives true, so the card stays and only its button is hidden by the
    // package controller. Off sale and not owned hides the card.
    CombineUsingOr(package->IsAvailable(), package->IsOwned())
        .Subscribe([&view](bool isShown) { view.SetVisible(isShown); })
        .AddTo(disposer);
}

}  // namespace homeroom
