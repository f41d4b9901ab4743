/*
 * Declares the login to the backend and the settings that time it. `Initialize` starts the first
 * login, and from then on the service keeps itself going through its timer and its polling. Other
 * code follows the result through the two read-only properties.
 */
#pragma once

#include "backend/identity/authentication.h"
#include "core/lifetime/custom_lifecycle.h"
#include "platform/di/scope.h"
#include "platform/json/fields.h"

namespace homeroom {

namespace device {
class IBackendClient;
struct BackendError;
struct DeviceInfo;
}  // namespace device
class IMVPLogger;
class INetworkConnectionService;
class IPlayerPrefs;

// The first interval is the wait before a failed login is repeated while online. The second is the
// time between two checks of the session.
struct BackendConfig {
    TimeSpan RequestRetryInterval;
    TimeSpan AuthStatePollingInterval;
    JSON_FIELDS(RequestRetryInterval, AuthStatePollingInterval);
};

// Adds no methods. It is a type of its own so that the container can bind this service apart from
// other implementations of `IAuthenticationService`.
class IBackendAuthenticationService : public IAuthenticationService {};

// The service inherits this privately. Base classes are initialised before members, which is why
// `_authenticationLifecycle` can already use `_disposer`.
struct BackendAuthenticationServiceDeps {
    const BackendConfig& _config;
    device::IBackendClient& _client;
    const device::DeviceInfo& _device;
    IPlayerPrefs& _playerPrefs;
    INetworkConnectionService& _connectionService;
    IMVPLogger& _logger;
    IDisposer& _disposer;
};

/// Logs the device in to the backend-as-a-service, and again whenever its client loses the session.
class BackendAuthenticationService final : public IBackendAuthenticationService,
                                           public IInitializable,
                                           private BackendAuthenticationServiceDeps {
public:
    using Deps = BackendAuthenticationServiceDeps;
    explicit BackendAuthenticationService(Deps deps) : Deps(deps) {}

    void Initialize() override { PerformAuthentication(); }
    rx::ReadOnlyProperty<bool> IsAuthenticated() const override { return _isAuthenticated; }
    rx::ReadOnlyProperty<std::string> AuthenticationId() const override { return _authenticationId; }

private:
    // Asks the client as well as the two properties, so it can be false while `IsAuthenticated` is
    // still true.
    bool IsFullyAuthenticated() const;
    void PerformAuthentication();
    void OnAuthenticated(const std::string& accountId);
    void OnAuthenticationError(const device::BackendError& error);
    void SetupAuthStatePolling();

    rx::Property<bool> _isAuthenticated;
    rx::Property<std::string> _authenticationId;
    /// The retry timer, or the polling.
    CustomLifecycle _authenticationLifecycle{_disposer};
};

}  // namespace homeroom
