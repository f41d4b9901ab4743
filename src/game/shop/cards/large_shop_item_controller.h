#pragma once

#include "game/shop/cards/iap_package_controller.h"

namespace homeroom {

class IMVPLogger;
class LargeShopItemView;
struct ShopPackagesConfig;

struct DefaultLargeShopItemControllerDeps {
    const ShopPackagesConfig& _shopPackagesConfig;
    IIapPackageCollectionModel& _packages;
    ILocalizationService& _localizationService;
    IapPackageController::Factory _packageControllerFactory;
    IMVPLogger& _logger;
};

/// The card of a store package that lasts: title, banner, what it brings, and its button.
class DefaultLargeShopItemController final : private DefaultLargeShopItemControllerDeps {
public:
    using Deps = DefaultLargeShopItemControllerDeps;
    using Factory =
        di::Factory<DefaultLargeShopItemController, int, LargeShopItemView&, IIapProcessStrategy&, IDisposer&, bool>;

    /// With `hideIfUnavailable`, the card shows only while its package is on sale or owned.
    DefaultLargeShopItemController(Deps deps, int iapId, LargeShopItemView& view, IIapProcessStrategy& strategy,
                                   IDisposer& disposer, bool hideIfUnavailable);
};

}  // namespace homeroom
