#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/enum_names.h"

namespace homeroom::device {

// Declared only, since this header holds them by reference; the source file includes the full
// types.
class StandInControl;
struct DeviceInfo;

using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// The data are JSON objects as text: {"af_status": "Organic"}.
class IConversionListener {
public:
    virtual ~IConversionListener() = default;

    virtual void OnConversionData(const std::string& data) = 0;
    virtual void OnConversionError(const std::string& error) = 0;
    virtual void OnAppOpenData(const std::string& data) = 0;
    virtual void OnAppOpenError(const std::string& error) = 0;
};

/// Tells where an installation came from, and takes marketing events.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void SetDebug(bool debug) = 0;
    virtual void SetCustomerUserId(std::string_view id) = 0;
    // Takes a listener that the implementation may keep by reference, so it has to outlive the
    // service's use of it.
    virtual void Initialize(std::string_view devKey, std::string_view appId, IConversionListener& listener) = 0;
    virtual void Start() = 0;
    // Parameters are a list of pairs rather than a map, so they keep their order and a key may
    // occur twice.
    virtual void SendEvent(std::string_view name, const EventParameters& parameters) = 0;
    virtual void Log(std::string_view callback, std::string_view text) = 0;
    /// The service's own id of this installation.
    virtual std::string InstallationId() const = 0;
};

// `ENUM_NAMES` lists the values again, so a new one has to be added in both places.
enum class DependencyStatus { Available, Unavailable };
ENUM_NAMES(DependencyStatus, Available, Unavailable);

/// Crash reports, and the analytics that come with them.
class ICrashReporting {
public:
    virtual ~ICrashReporting() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void Log(std::string_view message) = 0;
    virtual void LogException(const Error& error) = 0;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void CustomEvent(std::string_view name, const EventParameters& parameters) = 0;
    virtual void TutorialComplete(std::string_view tutorialId) = 0;
};

class ISocial {
public:
    virtual ~ISocial() = default;

    /// `onHideGame` hears when the service covers the game with a view of its own, and when the game is back.
    virtual void Initialize(std::function<void()> done, std::function<void(bool isGameShown)> onHideGame) = 0;
    // Still false when `done` has been called for an initialisation that failed, so it is the test
    // to make there.
    virtual bool IsInitialized() const = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void ActivateApp() = 0;
};

/// Every installation is organic.
class AttributionStandIn final : public IAttribution {
public:
    // Both arguments are kept as references and must outlive this object.
    AttributionStandIn(StandInControl& control, const DeviceInfo& device) : _control(control), _device(device) {}

    void SetDebug(bool debug) override;
    void SetCustomerUserId(std::string_view id) override;
    void Initialize(std::string_view devKey, std::string_view appId, IConversionListener& listener) override;
    void Start() override;
    void SendEvent(std::string_view name, const EventParameters& parameters) override;
    void Log(std::string_view callback, std::string_view text) override;
    std::string InstallationId() const override;

private:
    StandInControl& _control;
    const DeviceInfo& _device;
    // Null until `Initialize`, which is how `Start` detects a wrong order.
    IConversionListener* _listener = nullptr;
};

// Keeps no state between calls: user, keys and logs each go straight to the control as a note.
class CrashReportingStandIn final : public ICrashReporting {
public:
    explicit CrashReportingStandIn(StandInControl& control) : _control(control) {}

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void SetUserId(std::string_view id) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void Log(std::string_view message) override;
    void LogException(const Error& error) override;
    void LogEvent(std::string_view name, const EventParameters& parameters) override;

private:
    StandInControl& _control;
};

class AnalyticsStandIn final : public IAnalytics {
public:
    explicit AnalyticsStandIn(StandInControl& control) : _control(control) {}

    void CustomEvent(std::string_view name, const EventParameters& parameters) override;
    void TutorialComplete(std::string_view tutorialId) override;

private:
    StandInControl& _control;
};

class SocialStandIn final : public ISocial {
public:
    explicit SocialStandIn(StandInControl& control) : _control(control) {}

    void Initialize(std::function<void()> done, std::function<void(bool isGameShown)> onHideGame) override;
    bool IsInitialized() const override { return _initialized; }
    void SetAdvertiserTrackingEnabled(bool enabled) override;
    void ActivateApp() override;

private:
    StandInControl& _control;
    // Written by each `Initialize`, so a later attempt that fails turns it back to false.
    bool _initialized = false;
};

}  // namespace homeroom::device
