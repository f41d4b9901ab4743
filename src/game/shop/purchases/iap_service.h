#pragma once

#include <memory>

#include "platform/device/store.h"
#include "platform/rx/property.h"

namespace homeroom {

class IIapProductCatalogue;
class IMVPLogger;
class IPurchaseHandler;
class IStoreControllerProvider;

/// A purchase that the store keeps open until the game confirms it. Compared by identity.
struct PendingPurchase {
    device::Product Product;
    bool Consumed = false;
};

/// Buying for money. The package models grant what was bought.
class IIapService {
public:
    virtual ~IIapService() = default;

    /// Throws while the store is not initialised.
    virtual void BuyIap(int iapId) = 0;
    virtual void ConfirmIap(const std::shared_ptr<PendingPurchase>& pendingPurchase) = 0;
    virtual void Restore() = 0;

    virtual rx::ReadOnlyProperty<bool> IsInitialized() const = 0;
    /// From the start of a purchase or a restore until it has ended, in whatever way.
    virtual rx::ReadOnlyProperty<bool> PurchaseInProgress() const = 0;
    /// One at a time: the next comes only after this one has been confirmed.
    virtual rx::Observable<std::shared_ptr<PendingPurchase>> OnProductPurchasePending() const = 0;
    virtual rx::Observable<device::Product> OnProductPurchaseCompleted() const = 0;
};

struct IapServiceDeps {
    IIapProductCatalogue& _catalogue;
    IStoreControllerProvider& _controllerProvider;
    IPurchaseHandler& _purchaseHandler;
    IMVPLogger& _logger;
    IDisposer& _disposer;
};

class IapService final : public IIapService, private IapServiceDeps {
public:
    using Deps = IapServiceDeps;
    explicit IapService(Deps deps);

    void BuyIap(int iapId) override;
    void ConfirmIap(const std::shared_ptr<PendingPurchase>& pendingPurchase) override;
    void Restore() override;

    rx::ReadOnlyProperty<bool> IsInitialized() const override;
    rx::ReadOnlyProperty<bool> PurchaseInProgress() const override { return _purchaseInProgress; }
    rx::Observable<std::shared_ptr<PendingPurchase>> OnProductPurchasePending() const override;
    rx::Observable<device::Product> OnProductPurchaseCompleted() const override;

private:
    void EndPurchase();
    void EndRestore(bool success);

    rx::Property<bool> _purchaseInProgress;
    bool _restoreInProgress = false;
};

}  // namespace homeroom
