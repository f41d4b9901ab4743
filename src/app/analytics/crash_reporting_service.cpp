/*
 * Starts crash reporting once its dependencies have been checked, and passes analytics events on
 * from then on.
 */
#include "app/analytics/crash_reporting_service.h"

#include "backend/identity/user_info_service.h"
#include "backend/identity/velomar_installation_service.h"
#include "core/logging/logger.h"

namespace homeroom {

void CrashReportingService::Setup() {
    const rx::Subject<device::DependencyStatus> checked;
    checked.Subscribe([this](device::DependencyStatus status) { OnDependenciesChecked(status); }).AddTo(_disposer);
    // The callback holds the subject and not `this`, so an answer that comes after the disposer
    // has ended reaches no subscriber.
    _crashReporting.CheckDependencies([checked](device::DependencyStatus status) { checked.OnNext(status); });
}

void CrashReportingService::OnDependenciesChecked(device::DependencyStatus status) {
    if (status != device::DependencyStatus::Available) {
        _logger.Error("Could not resolve all crash reporting dependencies: {0}", status);
        return;
    }
    // The savegame id is read once, while the `BrenloxId` key is set again whenever its stream
    // sends a value.
    _crashReporting.SetUserId(_userInfoService.SavegameId());
    _velomarInstallationService.BrenloxId()
        .Subscribe([this](const std::string& id) { _crashReporting.SetCustomKey("BrenloxId", id); })
        .AddTo(_disposer);
    // Comes after the user id, so no event passes `TrackEvent` before the player is known.
    _initialized.SetValue(true);
    _logger.CrashReportingInitialized(_crashReporting);
}

void CrashReportingAnalyticsProvider::TrackEvent(std::string_view name, const device::EventParameters& payload) {
    if (_crashReportingService.Initialized().Value()) _crashReporting.LogEvent(name, payload);
}

}  // namespace homeroom
