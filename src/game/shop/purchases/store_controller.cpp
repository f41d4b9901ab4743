/*
 * Wraps the started store and withholds access to it until it is ready. SetStoreController creates
 * the adapter, after which GetController returns it instead of throwing. The adapter then finds
 * products, confirms purchases and turns the restore callback into a promise.
 */
#include "game/shop/purchases/store_controller.h"

#include "platform/base/info_log.h"
#include "platform/text/format.h"

namespace homeroom {

const device::Product& StoreControllerAdapter::GetStoreProduct(std::string_view storeId) const {
    for (const auto& product : Products()) {
        if (product.Definition.StoreSpecificId == storeId) return product;
    }
    throw InvalidOperationException(text::Format("The store has no product {0}", storeId));
}

void StoreControllerAdapter::ConfirmPurchase(const device::Product& product) const {
    info_log::Write(
        text::Format("[IAP] StoreControllerAdapter Confirming Purchase for StoreId: {0}\nTransactionId: {1}",
                     product.Definition.StoreSpecificId, product.TransactionId));
    _store.ConfirmPendingPurchase(product);
}

Promise<bool> StoreControllerAdapter::Restore() const {
    const Resolver<bool> resolver;
    // The resolver is captured by value because the store may answer after this function has
    // returned.
    _store.RestoreTransactions([resolver](bool success) { resolver.Resolve(success); });
    return resolver.GetPromise();
}

const StoreControllerAdapter& StoreControllerProvider::GetController() const {
    if (_controller) return *_controller;
    throw InvalidOperationException("Store controller was not ready yet! Please wait until the store is initialized.");
}

void StoreControllerProvider::SetStoreController(device::IStore& store) {
    // The adapter has to exist before the flag turns true, as whoever watches the flag may call
    // GetController at once.
    _controller.emplace(store);
    _hasController.SetValue(true);
}

}  // namespace homeroom
