/*
 * Works out, for each store package, live flags for whether it is owned and whether it is on sale.
 * The product type is looked at first, then the catalogue's kind picks between the plain rule and
 * the combo rule. The helpers return observables that are joined with and/or, so a flag changes by
 * itself when an item is gained, the shop unlocks or the connection drops.
 */
#include "game/economy/packages/availability_strategy.h"

#include "app/network/network_connection_service.h"
#include "core/reactive/reactive_property_extensions.h"
#include "game/economy/game_items/game_item_collection_model.h"
#include "game/shop/combo_offers/combo_offer_availability_model.h"
#include "game/shop/purchases/iap_package_collection_persistence.h"
#include "game/shop/purchases/iap_product_catalogue.h"

namespace homeroom {
namespace {

// The rows of tables/GameItems.csv that the two fixed combo offers hold.
constexpr int NoAdsItem = 1;
constexpr int LargeIdleTimeItem = 4;
constexpr int SmallIncomeBoostItem = 6;
constexpr int LargeIncomeBoostItem = 7;

}  // namespace

AvailabilityStrategy IapAvailabilityRules::CreateStrategy(const IapPackage& package) const {
    // Consumables do not wait for the unlock. `IsOwned` keeps its default of false, so that they
    // can be bought again.
    if (package.ProductType == StoreProductType::Consumable) {
        return {.IsAvailable = _networkConnectionService.IsConnected()};
    }
    if (package.ProductType != StoreProductType::NonConsumable) throw ArgumentOutOfRangeException("ProductType");

    switch (_catalogue.GetIapType(package.IapId)) {
        case IapType::ComboOffer:
            return Combo(package, _comboOfferAvailabilityModel.ObserveAvailabilityByIapId(package.IapId));
        case IapType::ComboOffer1:
            // Offered only while both items are lacking; gaining either one withdraws it.
            return Combo(package, CombineUsingAnd(Lacks(LargeIncomeBoostItem), Lacks(LargeIdleTimeItem)));
        case IapType::ComboOffer2: {
            // One missing boost is enough: a player with the small boost but not the large one
            // still gets the offer, one with both does not.
            const auto lacksBoost = CombineUsingOr(Lacks(SmallIncomeBoostItem), Lacks(LargeIncomeBoostItem));
            return Combo(package, CombineUsingAnd(Lacks(NoAdsItem), Lacks(LargeIdleTimeItem), lacksBoost));
        }
        default: return NonConsumable(package);
    }
}

AvailabilityStrategy IapAvailabilityRules::NonConsumable(const IapPackage& package) const {
    std::vector<rx::Observable<bool>> lastingItems;
    for (const auto& item : package.RewardItems) {
        // Consumables are left out, because they get used up and having some says nothing about
        // owning the package.
        if (IsConsumable(item.GameItemType)) continue;
        lastingItems.push_back(_gameItemCollectionModel.Item(item.GameItemId).HasAny());
    }
    // Having come by all its items in other ways counts as owning the package.
    const auto hasAllItems =
        rx::CombineLatest(lastingItems)
            .Select([](const std::vector<bool>& has) { return std::ranges::count(has, false) == 0; })
            .StartWith(false);
    // `hasAllItems` starts as false so that the "or" has a value before every item has reported.
    // Availability here ignores ownership; `IapPackageModel` adds that test in `CanPurchase`.
    return {CombineUsingOr(hasAllItems, _persistence.IsOwned(package.IapId)).ToReadOnlyProperty(_disposer),
            IsShopOpen().ToReadOnlyProperty(_disposer)};
}

AvailabilityStrategy IapAvailabilityRules::Combo(const IapPackage& package,
                                                 const rx::Observable<bool>& isWorthOffering) const {
    // Unlike in `NonConsumable`, only the recorded purchase counts as owning, and an owned combo
    // is also taken off sale.
    const rx::ReadOnlyProperty<bool> isOwned = _persistence.IsOwned(package.IapId);
    return {isOwned, CombineUsingAnd(Negate(isOwned), IsShopOpen(), isWorthOffering).ToReadOnlyProperty(_disposer)};
}

rx::Observable<bool> IapAvailabilityRules::IsShopOpen() const {
    return CombineUsingAnd(_unlockModel.IsUnlocked(), _networkConnectionService.IsConnected());
}

rx::Observable<bool> IapAvailabilityRules::Lacks(int gameItemId) const {
    // Stays live: it turns false as soon as the player has the item.
    return Negate(_gameItemCollectionModel.Item(gameItemId).HasAny());
}

}  // namespace homeroom
