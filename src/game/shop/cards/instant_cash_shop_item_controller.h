/*
 * Declares the controller of the cash card, which stays in use after construction because its
 * button handlers call back into it. Settings, package and cash amount are kept as members for
 * those later taps.
 */
#pragma once

#include "platform/rx/property.h"

namespace homeroom {

class IIgpPackageCollectionModel;
class IIgpPackageModel;
class IInstantCashModel;
class IMVPLogger;
class IRewardOverlayTrigger;
class ITextBannerService;
class InstantCashShopItemView;
struct InstantCashIgpPackageSettings;
struct ShopPackagesConfig;

struct InstantCashShopItemControllerDeps {
    const ShopPackagesConfig& _shopPackagesConfig;
    IIgpPackageCollectionModel& _packages;
    IInstantCashModel& _instantCashModel;
    IRewardOverlayTrigger& _rewardOverlayTrigger;
    ITextBannerService& _textBannerService;
    IMVPLogger& _logger;
};

/// The card that sells cash for gems. How much it gives follows the school's income.
class InstantCashShopItemController final : private InstantCashShopItemControllerDeps {
public:
    using Deps = InstantCashShopItemControllerDeps;
    InstantCashShopItemController(Deps deps, int igpId, InstantCashShopItemView& view, IDisposer& disposer);

private:
    void Bind(InstantCashShopItemView& view, IDisposer& disposer);
    void Buy();

    // Null when the id has no settings; the package pointer below is likewise null for an unknown
    // id. Either case leaves the card unbound.
    const InstantCashIgpPackageSettings* _settings;
    IIgpPackageModel* _packageModel;
    // Assigned only once both lookups have succeeded.
    rx::ReadOnlyProperty<double> _instantCashAmount;
};

}  // namespace homeroom
