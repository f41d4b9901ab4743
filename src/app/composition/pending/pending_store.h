/*
 * Reports that it is neither initialized nor busy, and ignores confirming and restoring.
 */
#pragma once

#include "game/shop/purchases/iap_service.h"

namespace homeroom {

/// A store that never opens.
class PendingStore final : public IIapService {
public:
    // Buying is the one call that throws, so a caller has to look at `IsInitialized` before it
    // offers a purchase.
    void BuyIap(int) override { throw InvalidOperationException("Store Controller not yet set!"); }
    void ConfirmIap(const std::shared_ptr<PendingPurchase>&) override {}
    void Restore() override {}

    rx::ReadOnlyProperty<bool> IsInitialized() const override { return rx::ReadOnlyProperty(false); }
    rx::ReadOnlyProperty<bool> PurchaseInProgress() const override { return rx::ReadOnlyProperty(false); }
    rx::Observable<std::shared_ptr<PendingPurchase>> OnProductPurchasePending() const override { return {}; }
    rx::Observable<device::Product> OnProductPurchaseCompleted() const override { return {}; }
};

}  // namespace homeroom
