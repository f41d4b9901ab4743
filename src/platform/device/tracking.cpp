/*
 * Answers requests for the advertising identifier and for leave to track from one stored status,
 * with each reply queued through the control.
 */
#include "platform/device/tracking.h"

#include "platform/device/device_info.h"
#include "platform/device/stand_in_control.h"

namespace homeroom::device {
namespace {

/// The same for everybody, so it tracks nobody.
constexpr auto PlaceholderId = "00000000-0000-0000-0000-000000000000";

}  // namespace

TrackingStandIn::TrackingStandIn(StandInControl& control, const DeviceInfo& device)
    : _control(control), _status(device.Platform == RuntimePlatform::IPhonePlayer ? NotDetermined : Authorized) {}

void TrackingStandIn::RequestAdvertisingIdentifier(std::function<void(const AdvertisingIdentifier&)> done) {
    _control.Later([this, done = std::move(done)] {
        // An undetermined status counts as off, so on an iPhone `RequestAuthorization` has to come
        // first.
        if (_status != Authorized || _control.IsFailing(Service::Tracking)) return done({.Error = "Tracking is off"});
        done({.Id = PlaceholderId, .TrackingEnabled = true});
    });
}

void TrackingStandIn::RequestAuthorization(std::function<void(int status)> done) {
    _control.Later([this, done = std::move(done)] {
        // Decided once: after a refusal, a second request repeats `Denied` even if the service no
        // longer fails.
        if (_status == NotDetermined) _status = _control.IsFailing(Service::Tracking) ? Denied : Authorized;
        done(_status);
    });
}

}  // namespace homeroom::device
