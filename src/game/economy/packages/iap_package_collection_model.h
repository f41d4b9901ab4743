/*
 * Declares the collection of packages sold for money, found by their id. Creating it is enough to
 * start handling purchases, because each model subscribes to the store's pending purchases in its
 * own constructor.
 */
#pragma once

#include "game/economy/packages/iap_package_model.h"
#include "game/economy/packages/package_collection.h"
#include "platform/di/deps.h"

namespace homeroom {

class IIapPackageCollectionModel : public PackageCollection<IIapPackageModel> {
public:
    /// Each package's `OnPackagePurchased`.
    virtual rx::Observable<IIapPackageModel*> OnPurchaseComplete() const = 0;
};

struct IapPackageCollectionModelDeps {
    IIapProductCatalogue& _catalogue;
    // Asked once for each package, during construction; the strategy stays current through its
    // properties.
    IapAvailabilityRules& _availabilityRules;
    di::Factory<IapPackageModel, IapPackage, AvailabilityStrategy> _modelFactory;
};

/// While it exists, whatever the store reports as bought is granted.
class IapPackageCollectionModel final : public IIapPackageCollectionModel, private IapPackageCollectionModelDeps {
public:
    using Deps = IapPackageCollectionModelDeps;
    // Passes on an exception from the rules, so one package of an unsupported type stops the whole
    // collection from being built.
    explicit IapPackageCollectionModel(Deps deps);

    rx::Observable<IIapPackageModel*> OnPurchaseComplete() const override;
};

}  // namespace homeroom
