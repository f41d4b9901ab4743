/*
 * Carries out a tap in one of three ways: buy the package, open its fullscreen offer, or open the
 * shop at its section.
 */
#include "game/shop/cards/iap_process_strategy.h"

#include "core/logging/logger.h"
#include "game/economy/packages/iap_package_model.h"
#include "game/shop/offers/fullscreen_iap_package_model.h"
#include "game/shop/offers/offer_configs.h"
#include "game/shop/shop/shop_config.h"

namespace homeroom {

void IapPurchaseInstantlyStrategy::Process(IIapPackageModel& package) {
    package.Purchase();
}

void IapShowFullScreenStrategy::Process(IIapPackageModel& package) {
    // Checks for settings first, so a package without a fullscreen offer logs an error and opens
    // nothing.
    if (_offerConfig.TryGetSettings(package.IapId())) return _fullscreenIapPackageModel.OpenFor(package.IapId());
    _logger.Error("Couldn't find fullscreen settings for Iap package with id {0}", package.IapId());
}

void IapShowInShopStrategy::Process(IIapPackageModel& package) {
    _shopModel.OpenAt(_shopConfig.GetSectionSettings(package.IapId()).ShopSection);
}

}  // namespace homeroom
