/*
 * Answers price queries by turning a package id into the running store's product id and reading
 * that product's localised price from the store controller.
 */
#include "game/shop/purchases/iap_price_provider.h"

#include "game/shop/purchases/iap_product_catalogue.h"
#include "game/shop/purchases/store_controller.h"

namespace homeroom {

rx::ReadOnlyProperty<bool> IapPriceProvider::IsAvailable() const {
    return _controllerProvider.HasController();
}

std::string IapPriceProvider::GetLocalizedPrice(int iapId) const {
    // GetController throws until a controller is set, so this check has to come first.
    if (!IsAvailable().Value()) return "__LOCA__ Loading";
    const auto& storeId = _catalogue.GetIapProductData(iapId).StoreString;
    return _controllerProvider.GetController().GetStoreProduct(storeId).Metadata.LocalizedPriceString;
}

}  // namespace homeroom
