/*
 * Declares the timing of backend requests and the sender that makes events of it. The tracker
 * knows nothing of events and only offers a stream of `RequestStats`, to which the sender
 * subscribes. Both classes take their dependencies by reference, so those have to outlive them.
 */
#pragma once

#include "backend/event_hub/data_platform_payload.h"
#include "platform/rx/subject.h"

namespace homeroom {

class IDataPlatformSdk;
class IVelomarInstallationService;
class Loop;
class VelomarLogger;
class VelomarServerCallRequest;
struct PackageVersionProvider;

// One finished measurement. It holds copies, so it stays valid after the request is gone.
struct RequestStats {
    std::string Identifier;
    // Already rounded down to whole milliseconds, although the type could hold fractions.
    double DurationMs = 0;
    int Retries = 0;
};

struct RequestHealthTrackerDeps {
    Loop& _loop;
};

/// Times every attempt of a backend request.
class RequestHealthTracker final : private RequestHealthTrackerDeps {
public:
    using Deps = RequestHealthTrackerDeps;
    explicit RequestHealthTracker(Deps deps) : Deps(deps) {}

    // Gives a value each time a measurement is disposed.
    rx::Observable<RequestStats> OnRequestTracked() const { return _onRequestTracked; }
    /// Runs until it is disposed. The request has to last as long.
    [[nodiscard]] rx::Disposable Measure(const VelomarServerCallRequest& request);

private:
    rx::Subject<RequestStats> _onRequestTracked = rx::Subject<RequestStats>::Isolating();
};

// Keeps the package versions beside the measurement. They are looked up when the measurement comes
// in, not when the event is published.
struct VelomarHealthPayload final : IDataPlatformPayload {
    std::string GetEventName() const override { return "VelomarHealth"; }
    json::Value ToJson() const override;

    RequestStats Stats;
    std::string VelomarVersion;
    std::string VelomarDataEventsVersion;
};

struct VelomarTechnicalHealthDataPlatformSenderDeps {
    RequestHealthTracker& _healthTracker;
    IDataPlatformSdk& _dataPlatformSdk;
    IVelomarInstallationService& _installationService;
    const PackageVersionProvider& _packageVersionProvider;
    VelomarLogger& _logger;
    // Ends both subscriptions. Their callbacks use the sender, so it must not be destroyed before
    // they are disposed.
    IDisposer& _disposer;
};

/// Makes an event of each measurement, and holds them back until the installation has an id.
class VelomarTechnicalHealthDataPlatformSender final : private VelomarTechnicalHealthDataPlatformSenderDeps {
public:
    using Deps = VelomarTechnicalHealthDataPlatformSenderDeps;
    explicit VelomarTechnicalHealthDataPlatformSender(Deps deps);

private:
    void Send(const RequestStats& stats);
    void Flush();
    std::string VersionOf(std::string_view package) const;

    // In the order in which the measurements ended. `Flush` empties it as a whole.
    std::vector<VelomarHealthPayload> _bufferedHealthPayloads;
};

}  // namespace homeroom
