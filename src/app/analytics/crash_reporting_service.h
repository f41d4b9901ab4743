#pragma once

#include "platform/device/telemetry.h"
#include "platform/di/scope.h"
#include "platform/rx/property.h"

namespace homeroom {

class IUserInfoService;
class IVelomarInstallationService;
class Logger;

class ICrashReportingService {
public:
    virtual ~ICrashReportingService() = default;

    /// Stays false for the whole run if the service's dependencies are missing.
    virtual rx::ReadOnlyProperty<bool> Initialized() const = 0;
};

struct CrashReportingServiceDeps {
    device::ICrashReporting& _crashReporting;
    Logger& _logger;
    IDisposer& _disposer;
    IUserInfoService& _userInfoService;
    IVelomarInstallationService& _velomarInstallationService;
};

/// Starts crash reporting, tells it who is playing, and then lets the logger forward errors to it.
class CrashReportingService final : public ICrashReportingService, public ISetup, private CrashReportingServiceDeps {
public:
    using Deps = CrashReportingServiceDeps;
    explicit CrashReportingService(Deps deps) : Deps(deps) {}

    void Setup() override;
    rx::ReadOnlyProperty<bool> Initialized() const override { return _initialized; }

private:
    void OnDependenciesChecked(device::DependencyStatus status);

    rx::Property<bool> _initialized;
};

class ICrashReportingAnalyticsProvider {
public:
    virtual ~ICrashReportingAnalyticsProvider() = default;

    /// Dropped until crash reporting has started.
    virtual void TrackEvent(std::string_view name, const device::EventParameters& payload) = 0;
};

struct CrashReportingAnalyticsProviderDeps {
    ICrashReportingService& _crashReportingService;
    device::ICrashReporting& _crashReporting;
};

class CrashReportingAnalyticsProvider final : public ICrashReportingAnalyticsProvider,
                                              private CrashReportingAnalyticsProviderDeps {
public:
    using Deps = CrashReportingAnalyticsProviderDeps;
    explicit CrashReportingAnalyticsProvider(Deps deps) : Deps(deps) {}

    void TrackEvent(std::string_view name, const device::EventParameters& payload) override;
};

}  // namespace homeroom
