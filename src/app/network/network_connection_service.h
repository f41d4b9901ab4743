/*
 * Offers the state of the network as two observable properties, the device's own report and a yes
 * or no drawn from it, behind an interface that lets callers read but not set them.
 */
#pragma once

#include "platform/device/reachability.h"
#include "platform/di/scope.h"
#include "platform/rx/property.h"

namespace homeroom {

class IDispatcher;

/// Whether the device has a network route. It says nothing about any server.
class INetworkConnectionService {
public:
    virtual ~INetworkConnectionService() = default;

    virtual rx::ReadOnlyProperty<bool> IsConnected() const = 0;
    virtual rx::ReadOnlyProperty<device::ReachabilityState> NetworkState() const = 0;
};

struct NetworkConnectionServiceDeps {
    const device::Reachability& _reachability;
    IDispatcher& _dispatcher;
    IDisposer& _disposer;
};

/// Reads the device's report every frame.
class NetworkConnectionService final : public INetworkConnectionService, private NetworkConnectionServiceDeps {
public:
    using Deps = NetworkConnectionServiceDeps;
    explicit NetworkConnectionService(Deps deps);

    rx::ReadOnlyProperty<bool> IsConnected() const override { return _isConnected; }
    rx::ReadOnlyProperty<device::ReachabilityState> NetworkState() const override { return _networkState; }

private:
    // Read at construction, so there is a state before the first update. The deps are a base class
    // and so are set before this member, which makes _reachability usable here.
    rx::Property<device::ReachabilityState> _networkState{_reachability.State()};
    // Not set directly: it follows _networkState.
    rx::Property<bool> _isConnected;
};

}  // namespace homeroom
