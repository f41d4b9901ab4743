/*
 * Builds one model for each package in the catalogue, together with its availability, and merges
 * their purchase events into one stream.
 */
#include "game/economy/packages/iap_package_collection_model.h"

#include "game/shop/purchases/iap_product_catalogue.h"

namespace homeroom {

IapPackageCollectionModel::IapPackageCollectionModel(Deps deps) : Deps(deps) {
    for (const auto& package : _catalogue.GetIapPackages()) {
        Add(package.IapId, _modelFactory.Create(package, _availabilityRules.CreateStrategy(package)));
    }
}

rx::Observable<IIapPackageModel*> IapPackageCollectionModel::OnPurchaseComplete() const {
    std::vector<rx::Observable<IIapPackageModel*>> purchases;
    // Walks the packages present at the time of the call, and tags each event with the model it
    // came from.
    for (auto* package : GetPackages()) {
        purchases.push_back(package->OnPackagePurchased().Select([package] { return package; }));
    }
    return rx::Merge(purchases);
}

}  // namespace homeroom
