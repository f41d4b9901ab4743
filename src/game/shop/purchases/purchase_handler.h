#pragma once

#include <deque>
#include <memory>

#include "platform/device/store.h"
#include "platform/rx/subject.h"

namespace homeroom {

class IDispatcher;
class IStoreControllerProvider;
struct PendingPurchase;

struct FailedPurchase {
    device::Product Product;
    device::PurchaseFailureReason Reason = device::PurchaseFailureReason::Unknown;
};

/// Queues the purchases that the store reports, until the game confirms them one by one.
class IPurchaseHandler {
public:
    virtual ~IPurchaseHandler() = default;

    /// The head of the queue, once for each subscriber, a frame after it got there.
    virtual rx::Observable<std::shared_ptr<PendingPurchase>> OnPendingPurchase() const = 0;
    virtual rx::Observable<device::Product> OnPurchaseCompleted() const = 0;
    virtual rx::Observable<FailedPurchase> OnPurchaseFailed() const = 0;

    /// Ignores a transaction that is in the queue already.
    virtual void TriggerPendingPurchase(const device::Product& product) = 0;
    /// Only for the head of the queue, once it has been consumed.
    virtual void ConfirmPendingPurchase(const std::shared_ptr<PendingPurchase>& pending) = 0;
    virtual void FailPurchase(const device::Product& product, device::PurchaseFailureReason reason) = 0;
};

struct PurchaseHandlerDeps {
    IStoreControllerProvider& _controllerProvider;
    IDispatcher& _dispatcher;
};

class PurchaseHandler final : public IPurchaseHandler, private PurchaseHandlerDeps {
public:
    using Deps = PurchaseHandlerDeps;
    explicit PurchaseHandler(Deps deps) : Deps(deps) {}

    rx::Observable<std::shared_ptr<PendingPurchase>> OnPendingPurchase() const override;
    rx::Observable<device::Product> OnPurchaseCompleted() const override { return _purchaseCompleted; }
    rx::Observable<FailedPurchase> OnPurchaseFailed() const override { return _purchaseFailed; }

    void TriggerPendingPurchase(const device::Product& product) override;
    void ConfirmPendingPurchase(const std::shared_ptr<PendingPurchase>& pending) override;
    void FailPurchase(const device::Product& product, device::PurchaseFailureReason reason) override;

private:
    void LogNextPurchase() const;

    std::deque<std::shared_ptr<PendingPurchase>> _queue;
    // A subscriber that throws must not keep a paid purchase from being confirmed and granted.
    rx::Subject<device::Product> _purchaseCompleted = rx::Subject<device::Product>::Isolating();
    rx::Subject<FailedPurchase> _purchaseFailed;
};

}  // namespace homeroom
