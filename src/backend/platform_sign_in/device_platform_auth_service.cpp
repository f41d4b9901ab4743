#include "backend/platform_sign_in/device_platform_auth_service.h"

#include "app/application/debug_service.h"
#include "app/preferences/player_prefs.h"
#include "core/logging/logger.h"
#include "platform/device/sign_in.h"
#include "platform/text/strings.h"

namespace homeroom {

DevicePlatformAuthService::DevicePlatformAuthService(Deps deps) : Deps(deps) {
    _isAuthenticated.Follow(_authenticationId.Select(std::not_fn(text::IsBlank))).AddTo(_disposer);
}

void DevicePlatformAuthService::Initialize() {
    if (!_isAuthenticated.Value()) AutoAuthenticate();
}

rx::Observable<> DevicePlatformAuthService::Authenticate(bool silent) {
    return rx::Create<Unit>([this, silent](const rx::Observer<>& observer) {
        Login(silent, [observer](bool isSignedIn) {
            if (!isSignedIn) return observer.OnError(MakeError("Device Platform Auth Failed"));
            observer.OnNext({});
            observer.OnCompleted();
        });
        return rx::Disposable();
    });
}

void DevicePlatformAuthService::AutoAuthenticate() {
    Login(true, [](bool) {});
}

void DevicePlatformAuthService::Logout() {
    if (_gameService.IsLocalUserAuthenticated()) {
        _gameService.SignOut();
        _playerPrefs.SetDevicePlatformHasOptedOut(true);
    } else {
        _logger.Error("Trying to logout Google Play, but player isn't logged in");
    }
    _authenticationId.SetValue({});
}

bool DevicePlatformAuthService::GetHasUserOptedOut() const {
    return _playerPrefs.DevicePlatformHasOptedOut();
}

void DevicePlatformAuthService::Login(bool silent, const LoginCallback& done) {
    if (std::exchange(_isPlatformInitialized, true)) return AuthenticateWithService(silent, done);

    _gameService.Activate(_debugService.IsDebug());
    rx::TimerFrame(1).Subscribe([this, silent, done] { AuthenticateWithService(silent, done); }).AddTo(_disposer);
}

void DevicePlatformAuthService::AuthenticateWithService(bool silent, const LoginCallback& done) {
    using enum device::SignInInteractivity;
    try {
        _gameService.Authenticate(silent ? CanPromptOnce : CanPromptAlways, [this, done](device::SignInStatus status) {
            const bool isAccepted = status == device::SignInStatus::Success;
            _playerPrefs.SetDevicePlatformHasOptedOut(!isAccepted);
            if (!isAccepted) return done(false);
            AuthenticateLocalUser(done);
        });
    } catch (const std::exception& failure) {
        _logger.Error(failure.what(), std::current_exception());
        done(false);
    }
}

void DevicePlatformAuthService::AuthenticateLocalUser(const LoginCallback& done) {
    _gameService.AuthenticateLocalUser([this, done](bool success, const std::string& message) {
        if (!success) {
            _logger.Error("Signing in the game service's local user failed");
            _logger.Error(message);
        }
        _authenticationId.SetValue(success ? _gameService.LocalUserId() : std::string());
        done(success);
    });
}

}  // namespace homeroom
