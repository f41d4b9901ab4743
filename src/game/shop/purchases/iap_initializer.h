#pragma once

#include "platform/di/deps.h"

namespace homeroom {

namespace device {
class IStore;
}
class IDispatcher;
class IIapProductCatalogue;
class INetworkConnectionService;
class StoreListener;

struct IapInitializerDeps {
    device::IStore& _store;
    StoreListener& _listener;
    IIapProductCatalogue& _catalogue;
    INetworkConnectionService& _networkConnectionService;
    IDispatcher& _dispatcher;
    IDisposer& _disposer;
};

/// Starts the store as soon as the device is online, and keeps trying until it has started.
class IapInitializer final : public IInitializable, private IapInitializerDeps {
public:
    using Deps = IapInitializerDeps;
    explicit IapInitializer(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void InitializeStore();
};

}  // namespace homeroom
