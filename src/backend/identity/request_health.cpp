/*
 * Measures how long requests take and publishes each measurement as an event. `Measure` hands out
 * a disposable that reports through `_onRequestTracked` when it is disposed. The sender turns each
 * report into a payload, buffers it, and flushes the buffer at once if the installation has an id,
 * or later when the id arrives.
 */
#include "backend/identity/request_health.h"

#include "app/packages/package_version.h"
#include "backend/backend_loggers.h"
#include "backend/event_hub/data_platform_sdk.h"
#include "backend/identity/velomar_installation_service.h"
#include "backend/identity/velomar_request.h"
#include "platform/loop/loop.h"
#include "platform/text/strings.h"

namespace homeroom {

rx::Disposable RequestHealthTracker::Measure(const VelomarServerCallRequest& request) {
    // The start time is taken now, but the identifier and the retries are read from the request on
    // disposal. The clock is unscaled, so a change of game speed does not distort the duration.
    return rx::Disposable::Create([this, &request, start = _loop.Elapsed(Clock::Unscaled)] {
        const TimeSpan duration = _loop.Elapsed(Clock::Unscaled) - start;
        // Fractions of a millisecond are cut off: 12.9 ms is reported as 12.
        _onRequestTracked.OnNext({request.Identifier(), std::floor(duration.TotalMilliseconds()), request.Retries()});
    });
}

json::Value VelomarHealthPayload::ToJson() const {
    return json::Object{{"Endpoint", Stats.Identifier},
                        {"ResponseTimeMs", Stats.DurationMs},
                        {"Retries", Stats.Retries},
                        {"VelomarVersion", VelomarVersion},
                        {"VelomarDataEventsVersion", VelomarDataEventsVersion}};
}

VelomarTechnicalHealthDataPlatformSender::VelomarTechnicalHealthDataPlatformSender(Deps deps) : Deps(deps) {
    _healthTracker.OnRequestTracked().Subscribe([this](const RequestStats& stats) { Send(stats); }).AddTo(_disposer);
    // Sends what was collected before there was an id. Blank values are skipped, so clearing the
    // id does not trigger a flush.
    _installationService.BrenloxId().Where(std::not_fn(text::IsBlank)).Subscribe([this] { Flush(); }).AddTo(_disposer);
}

void VelomarTechnicalHealthDataPlatformSender::Send(const RequestStats& stats) {
    // The reference is valid only until the buffer changes, so the payload has to be filled in
    // before `Flush` is called.
    VelomarHealthPayload& payload = _bufferedHealthPayloads.emplace_back();
    payload.Stats = stats;
    payload.VelomarVersion = VersionOf(PackageGlossary::Identity);
    payload.VelomarDataEventsVersion = VersionOf(PackageGlossary::IdentityEvents);
    if (_installationService.IsInstalled().Value()) Flush();
}

void VelomarTechnicalHealthDataPlatformSender::Flush() {
    // The buffer is emptied before the first event is published. A measurement that arrives during
    // `Publish` then goes into the new buffer and does not disturb this loop.
    for (const VelomarHealthPayload& payload : std::exchange(_bufferedHealthPayloads, {})) {
        _dataPlatformSdk.Publish(payload);
    }
}

std::string VelomarTechnicalHealthDataPlatformSender::VersionOf(std::string_view package) const {
    const auto version = _packageVersionProvider.TryGetVersion(package);
    // A missing version is logged but does not hold the event back, which then carries the unknown
    // version instead.
    if (!version) _logger.Error("Unable to retrieve package version for package {0}!", package);
    return version.value_or(PackageVersion::Unknown()).ToString();
}

}  // namespace homeroom
