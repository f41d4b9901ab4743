/*
 * Declares the controller shared by the cards that sell store packages. A card passes its package
 * id, button view and strategy through the Factory, and the constructor sets up the rest.
 */
#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class IIapPackageCollectionModel;
class IIapProcessStrategy;
class IIapService;
class ILocalizationService;
class IapPackageView;

struct IapPackageControllerDeps {
    IIapPackageCollectionModel& _packages;
    IIapService& _iapService;
    ILocalizationService& _localizationService;
};

/// Ties the button of a card to its store package.
class IapPackageController final : private IapPackageControllerDeps {
public:
    using Deps = IapPackageControllerDeps;
    using Factory = di::Factory<IapPackageController, int, IapPackageView&, IIapProcessStrategy&, IDisposer&>;

    // The view and the strategy are captured by reference, so they must outlive the disposer's
    // subscriptions.
    IapPackageController(Deps deps, int iapId, IapPackageView& view, IIapProcessStrategy& strategy,
                         IDisposer& disposer);
};

}  // namespace homeroom
