/*
 * Polls the device's reachability on each dispatcher update and derives the connected flag from
 * it, which is true for every state but NotReachable.
 */
#include "app/network/network_connection_service.h"

#include "core/events/dispatcher.h"

namespace homeroom {

NetworkConnectionService::NetworkConnectionService(Deps deps) : Deps(deps) {
    const auto hasRoute = [](device::ReachabilityState state) {
        return state != device::ReachabilityState::NotReachable;
    };
    _isConnected.Follow(_networkState.Select(hasRoute)).AddTo(_disposer);
    _dispatcher.EveryUpdate().Subscribe([this] { _networkState.SetValue(_reachability.State()); }).AddTo(_disposer);
}

}  // namespace homeroom
