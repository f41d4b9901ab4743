/*
 * Declares one interface for asking leave to track, with an implementation that forwards to the
 * system's prompt and one that has nothing to ask. CurrentStatus reads the state without
 * prompting, while RequestTracking may have to wait for an answer.
 */
#pragma once

#include "core/promises/promise.h"
#include "platform/base/enum_names.h"

namespace homeroom {

namespace device {
class ITracking;
}

// ToStatus casts the system's integers straight to these values, so they must not be renumbered.
enum class AppTrackingAuthorizationStatus {
    Error = -1,
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
    NotIos14 = 4
};
ENUM_NAMES(AppTrackingAuthorizationStatus, Error, NotDetermined, Restricted, Denied, Authorized, NotIos14);

/// The operating system's leave to track the player across apps.
class IRequestTrackingService {
public:
    virtual ~IRequestTrackingService() = default;

    // May be resolved already on return, as on Android, or only when the system calls back, as on
    // iOS.
    virtual Promise<AppTrackingAuthorizationStatus> RequestTracking() = 0;
    virtual AppTrackingAuthorizationStatus CurrentStatus() const = 0;
};

/// For every system that has no prompt.
class AndroidRequestTrackingService final : public IRequestTrackingService {
public:
    Promise<AppTrackingAuthorizationStatus> RequestTracking() override;
    // RequestTracking resolves with this same value.
    AppTrackingAuthorizationStatus CurrentStatus() const override { return AppTrackingAuthorizationStatus::Authorized; }
};

struct IosRequestTrackingServiceDeps {
    device::ITracking& _tracking;
};

class IosRequestTrackingService final : public IRequestTrackingService, private IosRequestTrackingServiceDeps {
public:
    using Deps = IosRequestTrackingServiceDeps;
    explicit IosRequestTrackingService(Deps deps) : Deps(deps) {}

    Promise<AppTrackingAuthorizationStatus> RequestTracking() override;
    AppTrackingAuthorizationStatus CurrentStatus() const override;
};

}  // namespace homeroom
