/*
 * Works out which combo offers are available from what the player holds of their items. The
 * constructor builds one live property per package and stores it under the IAP ID, and each
 * property then follows the persisted amounts.
 */
#include "game/shop/combo_offers/combo_offer_availability_model.h"

#include "core/logging/logger.h"
#include "game/economy/game_items/game_item_persistence.h"
#include "game/shop/purchases/iap_product_catalogue.h"
#include "game/shop/shop/shop_packages_config.h"

namespace homeroom {

ComboOfferAvailabilityModel::ComboOfferAvailabilityModel(Deps deps) : Deps(deps) {
    for (const auto& package : _catalogue.GetPackagesByIapType(IapType::ComboOffer)) {
        _availabilityByIapId.append(package.IapId, CreateAvailability(package));
    }
}

rx::ReadOnlyProperty<bool> ComboOfferAvailabilityModel::CreateAvailability(const IapPackage& package) const {
    const auto* settings = _shopPackagesConfig.TryGetComboOfferPackageSettings(package.IapId);
    if (!settings) {
        _logger.Error("No settings for combo offer with IAP ID = {0}", package.IapId);
        // Without settings the offer stays available, whatever the player holds.
        return rx::ReadOnlyProperty(true);
    }

    std::vector<rx::Observable<double>> amounts;
    for (const auto& item : package.RewardItems) {
        // Consumables take no part in the count, so running out of them does not bring an offer
        // back.
        if (IsConsumable(item.GameItemType)) continue;
        amounts.push_back(_gameItemPersistencePool.GetPersistence(item.GameItemId).Amount);
    }
    // At least one item has to be missing, even if the settings say 0. With amounts 0, 2 and 0,
    // two are missing: enough for a minimum of 2, too few for 3.
    const int fewestMissing = std::max(1, settings->MinAvailableItemsForPackageAvailability);
    return rx::CombineLatest(amounts)
        .Select([fewestMissing](const std::vector<double>& held) {
            return std::ranges::count_if(held, [](double amount) { return amount <= 0; }) >= fewestMissing;
        })
        .ToReadOnlyProperty(_disposer);
}

}  // namespace homeroom
