#pragma once

#include "backend/identity/authentication.h"
#include "platform/di/scope.h"

namespace homeroom {

namespace device {
class IGameService;
}
class IDebugService;
class IMVPLogger;
class IPlayerPrefs;

/// The player's sign-in to the device's game service.
class IDevicePlatformAuthService : public IAuthenticationService {
public:
    virtual AuthenticationProvider AuthProvider() const = 0;
    /// Whether the service also knows the player by an older id, which is then linked first.
    virtual bool HasLegacyMode() const = 0;
    virtual AuthenticationProvider LegacyAuthProvider() const = 0;
    virtual std::string LegacyAuthId() const = 0;

    /// Each subscription starts a sign-in, which ending it does not stop. The stream gives one value, or fails.
    virtual rx::Observable<> Authenticate(bool silent) = 0;
    /// A silent sign-in whose outcome nobody waits for.
    virtual void AutoAuthenticate() = 0;
    virtual void Logout() = 0;
    /// Whether the last sign-in was refused, or the player has signed out since. No sign-in depends on it.
    virtual bool GetHasUserOptedOut() const = 0;
};

struct DevicePlatformAuthServiceDeps {
    device::IGameService& _gameService;
    IDebugService& _debugService;
    IPlayerPrefs& _playerPrefs;
    IMVPLogger& _logger;
    IDisposer& _disposer;
};

class DevicePlatformAuthService final : public IDevicePlatformAuthService,
                                        public IInitializable,
                                        private DevicePlatformAuthServiceDeps {
public:
    using Deps = DevicePlatformAuthServiceDeps;
    explicit DevicePlatformAuthService(Deps deps);

    void Initialize() override;

    rx::ReadOnlyProperty<bool> IsAuthenticated() const override { return _isAuthenticated; }
    rx::ReadOnlyProperty<std::string> AuthenticationId() const override { return _authenticationId; }
    AuthenticationProvider AuthProvider() const override { return AuthenticationProvider::google; }
    bool HasLegacyMode() const override { return false; }
    AuthenticationProvider LegacyAuthProvider() const override { return AuthProvider(); }
    std::string LegacyAuthId() const override { return _authenticationId.Value(); }

    rx::Observable<> Authenticate(bool silent) override;
    void AutoAuthenticate() override;
    void Logout() override;
    bool GetHasUserOptedOut() const override;

private:
    using LoginCallback = std::function<void(bool isSignedIn)>;

    void Login(bool silent, const LoginCallback& done);
    void AuthenticateWithService(bool silent, const LoginCallback& done);
    void AuthenticateLocalUser(const LoginCallback& done);

    rx::Property<std::string> _authenticationId;
    rx::Property<bool> _isAuthenticated;
    bool _isPlatformInitialized = false;
};

}  // namespace homeroom
