/*
 * Declares the path from the attribution callbacks to the player preferences, and the one from
 * game events to attribution. The tracker receives callbacks as text and offers them as streams,
 * to which the service subscribes when it starts. The service then reports through `Initialized`
 * that events may be sent, and the provider checks this flag at each event. Service, tracker and
 * provider work on the same `IAttribution` interface, but only the service starts it.
 */
#pragma once

#include <optional>

#include "platform/device/telemetry.h"
#include "platform/di/scope.h"
#include "platform/json/fields.h"
#include "platform/json/value.h"
#include "platform/rx/property.h"

namespace homeroom {

namespace device {
struct ApplicationInfo;
}
class IPlayerPrefs;

// Read from `config/attribution.json`; the field names have to match the keys in that file.
struct AttributionConfig {
    std::string DevKey;
    std::string ItunesAppId;
    JSON_FIELDS(DevKey, ItunesAppId);
};

struct AttributionCallbackTrackerDeps {
    device::IAttribution& _attribution;
};

/// Turns the attribution service's callbacks into streams, each of which replays its last value.
class AttributionCallbackTracker final : public device::IConversionListener, private AttributionCallbackTrackerDeps {
public:
    using Deps = AttributionCallbackTrackerDeps;
    explicit AttributionCallbackTracker(Deps deps) : Deps(deps) {}

    // The streams are handed out as observables, so only the tracker itself can push values into
    // them.
    rx::Observable<json::Value> OnConversionDataSuccess() const { return _conversionData; }
    rx::Observable<> OnConversionDataFail() const { return _conversionFailed; }
    rx::Observable<json::Value> OnAppOpenAttribution() const { return _appOpenData; }
    rx::Observable<> OnAppOpenAttributionFailure() const { return _appOpenFailed; }

    // Called by attribution with JSON text. The two error methods take a plain message instead.
    void OnConversionData(const std::string& data) override;
    void OnConversionError(const std::string& error) override;
    void OnAppOpenData(const std::string& data) override;
    void OnAppOpenError(const std::string& error) override;

private:
    // Holds one value. If two results arrive before anyone subscribes, a new subscriber gets only
    // the second.
    rx::ReplaySubject<json::Value> _conversionData{1};
    rx::ReplaySubject<> _conversionFailed{1};
    rx::ReplaySubject<json::Value> _appOpenData{1};
    rx::ReplaySubject<> _appOpenFailed{1};
};

class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    // A property and not a plain bool, so callers can read it at once or wait for the change.
    virtual rx::ReadOnlyProperty<bool> Initialized() const = 0;
};

struct AttributionServiceDeps {
    const AttributionConfig& _config;
    device::IAttribution& _attribution;
    // Passed to attribution as the listener, so it must live as long as attribution may call back.
    AttributionCallbackTracker& _callbacks;
    const device::ApplicationInfo& _application;
    const device::DeviceInfo& _device;
    IPlayerPrefs& _playerPrefs;
    IDisposer& _disposer;
};

/// Starts attribution, and remembers whether the installation was organic.
class AttributionService final : public IAttributionService, public IInitializable, private AttributionServiceDeps {
public:
    using Deps = AttributionServiceDeps;
    explicit AttributionService(Deps deps) : Deps(deps) {}

    // Must run before events are tracked, as those sent earlier are lost and not queued.
    void Initialize() override;
    rx::ReadOnlyProperty<bool> Initialized() const override { return _initialized; }

private:
    void StoreOrganicStatus(const json::Value& data);

    rx::Property<bool> _initialized;
};

class IAttributionAnalyticsProvider {
public:
    virtual ~IAttributionAnalyticsProvider() = default;

    /// Dropped until attribution has started. Without metadata, the event is marked as a success.
    virtual void TrackEvent(std::string_view eventName, std::optional<device::EventParameters> metadata) = 0;
};

struct AttributionAnalyticsProviderDeps {
    // Needed only for its `Initialized` flag; events go straight to `_attribution`.
    IAttributionService& _attributionService;
    device::IAttribution& _attribution;
    const device::ApplicationInfo& _application;
};

class AttributionAnalyticsProvider final : public IAttributionAnalyticsProvider,
                                           private AttributionAnalyticsProviderDeps {
public:
    using Deps = AttributionAnalyticsProviderDeps;
    explicit AttributionAnalyticsProvider(Deps deps) : Deps(deps) {}

    void TrackEvent(std::string_view eventName, std::optional<device::EventParameters> metadata) override;
};

}  // namespace homeroom
