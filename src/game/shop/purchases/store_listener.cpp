/*
 * Receives the store's callbacks and passes them on: a successful start goes to the controller
 * setter, purchases and their failures go to the purchase handler. It also records how far
 * initialisation has got.
 */
#include "game/shop/purchases/store_listener.h"

#include "core/logging/logger.h"
#include "game/shop/purchases/purchase_handler.h"
#include "game/shop/purchases/store_controller.h"
#include "platform/base/error_log.h"

namespace homeroom {

void StoreListener::OnInitialized() {
    // Whatever a subscriber throws, the store must go on to report the purchases that are still open.
    error_log::Guarded([this] { _controllerSetter.SetStoreController(_store); });
    _state = StoreInitializationState::Initialized;
}

void StoreListener::OnInitializeFailed(device::InitializationFailureReason reason) {
    _logger.Error("IAPs Initialization failed - reason: {0}", reason);
    _state = StoreInitializationState::Failed;
}

device::PurchaseProcessingResult StoreListener::ProcessPurchase(const device::Product& product) {
    _purchaseHandler.TriggerPendingPurchase(product);
    // The purchase is only queued at this point, so the store is told to keep it open. The handler
    // confirms it later, once the game has consumed it.
    return device::PurchaseProcessingResult::Pending;
}

void StoreListener::OnPurchaseFailed(const device::Product& product, device::PurchaseFailureReason reason) {
    _logger.Error("IAP Purchase FAILED for product: {0}", product);
    _logger.Error("Purchase Failure Reason: {0}", reason);
    _purchaseHandler.FailPurchase(product, reason);
}

}  // namespace homeroom
