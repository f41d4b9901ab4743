#pragma once

#include <functional>
#include <string>

namespace homeroom::device {

class StandInControl;
struct DeviceInfo;

struct AdvertisingIdentifier {
    std::string Id;
    bool TrackingEnabled = false;
    std::string Error;
};

/// The operating system's advertising identifier, and its prompt for leave to track.
class ITracking {
public:
    /// A status is the system's raw number, and may be one that is not listed here.
    enum Status { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

    virtual ~ITracking() = default;

    virtual void RequestAdvertisingIdentifier(std::function<void(const AdvertisingIdentifier&)> done) = 0;
    virtual int AuthorizationStatus() const = 0;
    virtual void RequestAuthorization(std::function<void(int status)> done) = 0;
};

/// Only an iPhone has a prompt: there the status is undetermined until asked for, elsewhere it is authorised.
/// Told to fail, the stand-in plays a player who refuses.
class TrackingStandIn final : public ITracking {
public:
    TrackingStandIn(StandInControl& control, const DeviceInfo& device);

    void RequestAdvertisingIdentifier(std::function<void(const AdvertisingIdentifier&)> done) override;
    int AuthorizationStatus() const override { return _status; }
    void RequestAuthorization(std::function<void(int status)> done) override;

private:
    StandInControl& _control;
    int _status;
};

}  // namespace homeroom::device
