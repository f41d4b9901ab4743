/*
 * Swaps the function behind `State`, either for a fixed answer or for one that asks Qt afresh at
 * each call.
 */
#include "platform/device/reachability.h"

#include <QNetworkInformation>

namespace homeroom::device {

void Reachability::SetState(ReachabilityState state) {
    _source = [state] { return state; };
}

void Reachability::FollowSystem() {
    // On failure the earlier source stays in place.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) return;
    _source = [&network = *QNetworkInformation::instance()] {
        // Only a definite `Disconnected` counts as offline; an unknown state, or a network without
        // internet, still counts as online.
        if (network.reachability() == QNetworkInformation::Reachability::Disconnected) {
            return ReachabilityState::NotReachable;
        }
        return network.transportMedium() == QNetworkInformation::TransportMedium::Cellular
                   ? ReachabilityState::ReachableViaCarrierDataNetwork
                   : ReachabilityState::ReachableViaLocalAreaNetwork;
    };
}

}  // namespace homeroom::device
