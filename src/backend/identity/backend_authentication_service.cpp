/*
 * Logs the device in with its own identifier and tries again when that fails or the session is
 * lost. `PerformAuthentication` starts a login, and its callbacks set up either a retry timer or
 * the polling, both of which lead back to it. `_authenticationLifecycle` holds whichever of them
 * is active and is reset before a new one is added, so the two never run side by side.
 */
#include "backend/identity/backend_authentication_service.h"

#include "app/network/network_connection_service.h"
#include "app/preferences/player_prefs.h"
#include "core/logging/logger.h"
#include "platform/device/device_info.h"
#include "platform/device/sign_in.h"
#include "platform/text/strings.h"

namespace homeroom {
namespace {

device::BackendLoginRequest LoginRequestOf(const device::DeviceInfo& device) {
    using enum device::BackendLoginRequest::Kind;
    // Linux logs in with a custom id. Of the other platforms, Android uses its own kind of id and
    // the rest are treated as iOS. An account is created on first login in each case.
    if (device.Platform == device::RuntimePlatform::Linux) {
        return {.IdKind = CustomId, .Id = device.UniqueIdentifier, .CreateAccount = true, .GetUserAccountInfo = true};
    }
    return {.IdKind = device.Platform == device::RuntimePlatform::Android ? AndroidDeviceId : IosDeviceId,
            .Id = device.UniqueIdentifier,
            .DeviceModel = device.Model,
            .OperatingSystem = device.OperatingSystem,
            .CreateAccount = true};
}

}  // namespace

// `_isAuthenticated` stays true after the first login, so a session lost later shows up only
// through `IsClientLoggedIn`.
bool BackendAuthenticationService::IsFullyAuthenticated() const {
    return _client.IsClientLoggedIn() && _isAuthenticated.Value() && !text::IsBlank(_authenticationId.Value());
}

void BackendAuthenticationService::PerformAuthentication() {
    // Stops the timer or the polling that led here, so that neither starts a second login while
    // this one is under way.
    _authenticationLifecycle.Reset();
    if (IsFullyAuthenticated()) return;
    _client.Login(
        LoginRequestOf(_device), [this](const device::BackendLoginResult& result) { OnAuthenticated(result.PlayerId); },
        [this](const device::BackendError& error) { OnAuthenticationError(error); });
}

void BackendAuthenticationService::OnAuthenticated(const std::string& accountId) {
    _isAuthenticated.SetValue(true);
    // The preferences are written first, so whoever reacts to the new `_authenticationId` already
    // finds the same id there.
    _playerPrefs.SetLastKnownBackendId(accountId);
    _authenticationId.SetValue(accountId);
    SetupAuthStatePolling();
}

void BackendAuthenticationService::OnAuthenticationError(const device::BackendError& error) {
    // Being offline is an ordinary state for a player, so connection errors are not logged.
    if (error.Code != device::BackendErrorCode::ConnectionError) _logger.Error(error.Report);
    // A timed retry would be pointless offline. The polling also listens to the connection and
    // logs in as soon as it is back.
    if (!_connectionService.IsConnected().Value()) return SetupAuthStatePolling();

    _authenticationLifecycle.Reset();
    rx::Timer(_config.RequestRetryInterval)
        .Subscribe([this] { PerformAuthentication(); })
        .AddTo(_authenticationLifecycle);
}

void BackendAuthenticationService::SetupAuthStatePolling() {
    _authenticationLifecycle.Reset();
    const auto isConnected = _connectionService.IsConnected();
    // Checks at every interval and at each change of the connection, but lets a login through only
    // if the device is online and not fully authenticated.
    rx::Merge(rx::Interval(_config.AuthStatePollingInterval).AsUnit(), isConnected.AsUnit())
        .Where([this, isConnected] { return isConnected.Value() && !IsFullyAuthenticated(); })
        .Subscribe([this] { PerformAuthentication(); })
        .AddTo(_authenticationLifecycle);
}

}  // namespace homeroom
