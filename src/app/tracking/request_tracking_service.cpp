/*
 * Reports whether the player may be tracked, on iOS from the system's integer codes and elsewhere
 * as a constant. Both implementations answer through a promise, so callers need not tell them
 * apart.
 */
#include "app/tracking/request_tracking_service.h"

#include "platform/device/tracking.h"

namespace homeroom {
namespace {

AppTrackingAuthorizationStatus ToStatus(int value) {
    const auto status = static_cast<AppTrackingAuthorizationStatus>(value);
    // A code outside the enum becomes Error: 3 gives Authorized, 7 gives Error.
    return enums::IsDefined(status) ? status : AppTrackingAuthorizationStatus::Error;
}

}  // namespace

Promise<AppTrackingAuthorizationStatus> AndroidRequestTrackingService::RequestTracking() {
    return Promise<AppTrackingAuthorizationStatus>::Resolve(CurrentStatus());
}

Promise<AppTrackingAuthorizationStatus> IosRequestTrackingService::RequestTracking() {
    return Promise<AppTrackingAuthorizationStatus>::Create([this](const auto& resolver) {
        _tracking.RequestAuthorization([resolver](int status) { resolver.Resolve(ToStatus(status)); });
    });
}

AppTrackingAuthorizationStatus IosRequestTrackingService::CurrentStatus() const {
    return ToStatus(_tracking.AuthorizationStatus());
}

}  // namespace homeroom
