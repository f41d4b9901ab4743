/*
 * Runs purchases and restores against the store controller and keeps one in-progress flag for
 * both. BuyIap raises the flag and a confirmation or a reported failure lowers it, while a restore
 * holds it up until its promise resolves. Pending and completed purchases are passed on from the
 * purchase handler unchanged.
 */
#include "game/shop/purchases/iap_service.h"

#include "core/logging/logger.h"
#include "game/shop/purchases/iap_product_catalogue.h"
#include "game/shop/purchases/purchase_handler.h"
#include "game/shop/purchases/store_controller.h"

namespace homeroom {

IapService::IapService(Deps deps) : Deps(deps) {
    _purchaseHandler.OnPurchaseFailed().Subscribe([this] { EndPurchase(); }).AddTo(_disposer);
}

void IapService::BuyIap(int iapId) {
    if (!IsInitialized().Value()) throw InvalidOperationException("Store Controller not yet set!");
    const auto& controller = _controllerProvider.GetController();
    // The store answers on a later frame, so the flag is raised only once nothing can throw any more.
    controller.InitiatePurchase(controller.GetStoreProduct(_catalogue.GetIapProductData(iapId).StoreString));
    _purchaseInProgress.SetValue(true);
}

void IapService::ConfirmIap(const std::shared_ptr<PendingPurchase>& pendingPurchase) {
    // The handler refuses a purchase that is not marked as consumed, so the mark has to come
    // first.
    pendingPurchase->Consumed = true;
    _purchaseHandler.ConfirmPendingPurchase(pendingPurchase);
    EndPurchase();
}

void IapService::Restore() {
    // Without a controller this ends as a failed restore, with an error in the log, where BuyIap
    // would throw.
    if (!IsInitialized().Value()) return EndRestore(false);
    _restoreInProgress = true;
    _purchaseInProgress.SetValue(true);
    _controllerProvider.GetController().Restore().TiedTo(_disposer).Then([this](bool success) { EndRestore(success); });
}

rx::ReadOnlyProperty<bool> IapService::IsInitialized() const {
    return _controllerProvider.HasController();
}

rx::Observable<std::shared_ptr<PendingPurchase>> IapService::OnProductPurchasePending() const {
    return _purchaseHandler.OnPendingPurchase();
}

rx::Observable<device::Product> IapService::OnProductPurchaseCompleted() const {
    return _purchaseHandler.OnPurchaseCompleted();
}

void IapService::EndPurchase() {
    // A restore can bring several purchases, and each one confirmed or failed lands here. Lowering
    // the flag is left to EndRestore until the whole restore is over.
    if (!_restoreInProgress) _purchaseInProgress.SetValue(false);
}

void IapService::EndRestore(bool success) {
    _restoreInProgress = false;
    _purchaseInProgress.SetValue(false);
    if (!success) _logger.Error("Restore failed for unknown reasons!");
}

}  // namespace homeroom
