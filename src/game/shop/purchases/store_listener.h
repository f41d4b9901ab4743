/*
 * Declares the object that the store calls back and the states its initialisation goes through.
 * InitializingStore marks the start of an attempt, and the success or failure callback then
 * settles the state.
 */
#pragma once

#include "platform/device/store.h"

namespace homeroom {

class IMVPLogger;
class IPurchaseHandler;
class IStoreControllerSetter;

// Failed need not be final, since InitializingStore sets Initializing whatever the state was
// before.
enum class StoreInitializationState { NotInitialized = 0, Initializing = 1, Initialized = 2, Failed = 3 };

// These are references, so what they name has to outlive the listener.
struct StoreListenerDeps {
    device::IStore& _store;
    IStoreControllerSetter& _controllerSetter;
    IPurchaseHandler& _purchaseHandler;
    IMVPLogger& _logger;
};

/// What the store calls back.
class StoreListener final : public device::IStoreListener, private StoreListenerDeps {
public:
    using Deps = StoreListenerDeps;
    explicit StoreListener(Deps deps) : Deps(deps) {}

    StoreInitializationState InitializationState() const { return _state; }
    // This only records the state and does not start the store itself.
    void InitializingStore() { _state = StoreInitializationState::Initializing; }

    void OnInitialized() override;
    void OnInitializeFailed(device::InitializationFailureReason reason) override;
    device::PurchaseProcessingResult ProcessPurchase(const device::Product& product) override;
    void OnPurchaseFailed(const device::Product& product, device::PurchaseFailureReason reason) override;

private:
    StoreInitializationState _state = StoreInitializationState::NotInitialized;
};

}  // namespace homeroom
