/*
 * Declares a controller that does its work in the constructor and offers no methods afterwards.
 * What lives on is the button's subscriptions, which hold the view and the strategy by reference
 * until the disposer ends them.
 */
#pragma once

#include "game/shop/cards/iap_package_controller.h"

namespace homeroom {

class GemsShopItemView;
class IMVPLogger;
struct ShopPackagesConfig;

struct GemsShopItemControllerDeps {
    const ShopPackagesConfig& _shopPackagesConfig;
    IIapPackageCollectionModel& _packages;
    IapPackageController::Factory _packageControllerFactory;
    IMVPLogger& _logger;
};

/// The card that sells gems for money.
class GemsShopItemController final : private GemsShopItemControllerDeps {
public:
    using Deps = GemsShopItemControllerDeps;
    GemsShopItemController(Deps deps, int iapId, GemsShopItemView& view, IIapProcessStrategy& strategy,
                           IDisposer& disposer);
};

}  // namespace homeroom
