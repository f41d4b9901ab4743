/*
 * Looks up how a package is presented, with one list for each kind of card and one for combo
 * offers. All lookups share settings_lists::Find() and differ only in the list and the id member
 * they pass.
 */
#include "game/shop/shop/shop_packages_config.h"

#include "game/shop/shop/settings_lists.h"

namespace homeroom {

void ShopPackagesConfig::Validate() const {
    using settings_lists::HasDistinctIds;
    // Each list is checked by itself, so one package may have both a large card and a combo offer
    // entry. With ids 3, 5, 3 in one list, the search for the last entry's id finds the first
    // entry, the addresses differ and the check fails.
    json::Require(HasDistinctIds(LargeCards, &DefaultIapPackageSettings::IapId) &&
                      HasDistinctIds(GemsCards, &IapPackageSettings::IapId) &&
                      HasDistinctIds(InstantCashCards, &InstantCashIgpPackageSettings::IgpId) &&
                      HasDistinctIds(ComboOffers, &ComboOfferPackageSettings::IapId),
                  "a list has a package twice");
}

// The pointer refers to an element of the list, so it must not be kept past a change to that list.
const DefaultIapPackageSettings* ShopPackagesConfig::TryGetIapOfferSettings(int iapId) const {
    return settings_lists::Find(LargeCards, &DefaultIapPackageSettings::IapId, iapId);
}

const IapPackageSettings* ShopPackagesConfig::TryGetGemsIapOfferSettings(int iapId) const {
    return settings_lists::Find(GemsCards, &IapPackageSettings::IapId, iapId);
}

const InstantCashIgpPackageSettings* ShopPackagesConfig::TryGetInstantCashIgpOfferSettings(int igpId) const {
    return settings_lists::Find(InstantCashCards, &InstantCashIgpPackageSettings::IgpId, igpId);
}

const ComboOfferPackageSettings* ShopPackagesConfig::TryGetComboOfferPackageSettings(int iapId) const {
    return settings_lists::Find(ComboOffers, &ComboOfferPackageSettings::IapId, iapId);
}

}  // namespace homeroom
