/*
 * Stands in for the attribution, crash, analytics and social services by turning what they are
 * told into notes on the shared `StandInControl`. Calls that expect an answer queue it with
 * `_control.Later` and ask `IsFailing` when that work runs, so a failure switched on in between
 * still counts. Attribution has an order to keep: `Initialize` supplies the listener that `Start`
 * needs.
 */
#include "platform/device/telemetry.h"

#include <fmt/core.h>

#include "platform/device/device_info.h"
#include "platform/device/stand_in_control.h"

namespace homeroom::device {
namespace {

// Joins the parameters in the order given: service "crash", name "level" and the pair {"number",
// "3"} make "crash: event level number=3".
std::string EventLine(std::string_view service, std::string_view name, const EventParameters& parameters) {
    std::string line = fmt::format("{}: event {}", service, name);
    for (const auto& [key, value] : parameters) {
        line += fmt::format(" {}={}", key, value);
    }
    return line;
}

}  // namespace

void AttributionStandIn::SetDebug(bool debug) {
    _control.Note(fmt::format("attribution: debug {}", debug));
}

void AttributionStandIn::SetCustomerUserId(std::string_view id) {
    _control.Note(fmt::format("attribution: user {}", id));
}

// The key and the app id are ignored. The listener is kept by address and must still exist when
// the work queued by `Start` runs.
void AttributionStandIn::Initialize(std::string_view, std::string_view, IConversionListener& listener) {
    _listener = &listener;
}

void AttributionStandIn::Start() {
    // Thrown at once to the caller, unlike a failing service, which is reported later through
    // `OnConversionError`.
    if (!_listener) throw InvalidOperationException("Attribution was started before it was initialised.");
    _control.Later([this] {
        if (_control.IsFailing(Service::Attribution)) return _listener->OnConversionError("No conversion data");
        _listener->OnConversionData(R"({"af_status":"Organic"})");
    });
}

void AttributionStandIn::SendEvent(std::string_view name, const EventParameters& parameters) {
    _control.Note(EventLine("attribution", name, parameters));
}

void AttributionStandIn::Log(std::string_view callback, std::string_view text) {
    _control.Note(fmt::format("attribution: {} {}", callback, text));
}

// Derived from the device's identifier on each call, so it stays the same for as long as that
// does.
std::string AttributionStandIn::InstallationId() const {
    return "install-" + _device.UniqueIdentifier;
}

void CrashReportingStandIn::CheckDependencies(std::function<void(DependencyStatus)> done) {
    _control.Later([this, done = std::move(done)] {
        done(_control.IsFailing(Service::CrashReporting) ? DependencyStatus::Unavailable : DependencyStatus::Available);
    });
}

void CrashReportingStandIn::SetUserId(std::string_view id) {
    _control.Note(fmt::format("crash: user {}", id));
}

void CrashReportingStandIn::SetCustomKey(std::string_view key, std::string_view value) {
    _control.Note(fmt::format("crash: key {}={}", key, value));
}

void CrashReportingStandIn::Log(std::string_view message) {
    _control.Note(fmt::format("crash: log {}", message));
}

void CrashReportingStandIn::LogException(const Error& error) {
    _control.Note("crash: exception " + Describe(error));
}

void CrashReportingStandIn::LogEvent(std::string_view name, const EventParameters& parameters) {
    _control.Note(EventLine("crash", name, parameters));
}

void AnalyticsStandIn::CustomEvent(std::string_view name, const EventParameters& parameters) {
    _control.Note(EventLine("analytics", name, parameters));
}

void AnalyticsStandIn::TutorialComplete(std::string_view tutorialId) {
    _control.Note(fmt::format("analytics: tutorial {}", tutorialId));
}

void SocialStandIn::Initialize(std::function<void()> done, std::function<void(bool)>) {
    _control.Later([this, done = std::move(done)] {
        // Set before `done`, which is called on failure as well: the caller learns the outcome
        // from `IsInitialized`, not from being called.
        _initialized = !_control.IsFailing(Service::Social);
        done();
    });
}

void SocialStandIn::SetAdvertiserTrackingEnabled(bool enabled) {
    _control.Note(fmt::format("social: tracking {}", enabled));
}

void SocialStandIn::ActivateApp() {
    _control.Note("social: activated");
}

}  // namespace homeroom::device
