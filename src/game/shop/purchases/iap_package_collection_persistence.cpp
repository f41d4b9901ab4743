/*
 * Keeps one observable owned flag for each package id and mirrors its changes into the savegame's
 * id list. The constructor creates the flags, IsOwned hands them out, and a subscription on each
 * carries later changes to Store.
 */
#include "game/shop/purchases/iap_package_collection_persistence.h"

#include "game/shop/purchases/iap_product_catalogue.h"
#include "game/shop/purchases/iap_savegame.h"
#include "platform/text/format.h"

namespace homeroom {

IapPackageCollectionPersistence::IapPackageCollectionPersistence(Deps deps) : Deps(deps) {
    for (const auto& package : _catalogue.GetIapPackages()) {
        AddFlag(package.IapId);
    }
    // Owned ids that the catalogue does not list get a flag too, so IsOwned does not throw for
    // them.
    for (const int iapId : _savegame.PurchasedIapIds) {
        AddFlag(iapId);
    }
}

rx::Property<bool> IapPackageCollectionPersistence::IsOwned(int iapId) const {
    const auto found = _isOwned.find(iapId);
    if (found == _isOwned.end()) throw KeyNotFoundException(text::Format("No package has the id {0}", iapId));
    return found->second;
}

void IapPackageCollectionPersistence::AddFlag(int iapId) {
    const auto [flag, isNew] = _isOwned.try_emplace(iapId, std::ranges::count(_savegame.PurchasedIapIds, iapId) > 0);
    if (!isNew) return;
    flag->second.Changes().Subscribe([this, iapId](bool isOwned) { Store(iapId, isOwned); }).AddTo(_disposer);
}

void IapPackageCollectionPersistence::Store(int iapId, bool isOwned) {
    // Erasing first keeps an id from being listed twice.
    std::erase(_savegame.PurchasedIapIds, iapId);
    if (isOwned) _savegame.PurchasedIapIds.push_back(iapId);
}

}  // namespace homeroom
