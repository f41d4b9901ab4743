/*
 * Fills the card of a gem package once, at construction: name, amount and image come from the shop
 * settings and the package. The button is left to an IapPackageController, which subscribes
 * through the same disposer.
 */
#include "game/shop/cards/gems_shop_item_controller.h"

#include "core/logging/logger.h"
#include "game/economy/packages/iap_package_collection_model.h"
#include "game/shop/cards/shop_item_views.h"
#include "game/shop/shop/shop_packages_config.h"
#include "platform/text/culture.h"
#include "ui/style/inline_sprite.h"

namespace homeroom {
namespace {

// Adds up the gem rewards and skips other kinds, so gems of 100 and 50 beside some other item give
// 150. A package without gems gives 0.
double GemsIn(const IIapPackageModel& package) {
    double gems = 0;
    for (const auto& item : package.RewardItems()) {
        if (item.GameItemType == GameItemType::Gems) gems += item.Amount;
    }
    return gems;
}

}  // namespace

GemsShopItemController::GemsShopItemController(Deps deps, int iapId, GemsShopItemView& view,
                                               IIapProcessStrategy& strategy, IDisposer& disposer)
    : Deps(deps) {
    // Settings and package are both looked up before the view is touched, so a missing one is
    // logged and leaves the card as it was.
    const auto* settings = _shopPackagesConfig.TryGetGemsIapOfferSettings(iapId);
    if (!settings) {
        _logger.Error("Can't find settings for IapPackage with id {0}", iapId);
        return;
    }
    const auto* package = _packages.TryGetPackage(iapId);
    if (!package) {
        _logger.Error("Can't find IapPackage with id {0} on collection", iapId);
        return;
    }

    view.SetName(text::Format("iap_{0}", iapId));
    // N0 groups the digits and drops decimals in the player's culture: 1200 reads "1,200" in
    // English.
    view.SetAmountText(text::Format(text::CurrentCulture(), "{0} {1:N0}", InLineSprite::SuperCash, GemsIn(*package)));
    view.SetImage(settings->ShopImage);
    _packageControllerFactory.Create(iapId, view.PackageView, strategy, disposer);
}

}  // namespace homeroom
