/*
 * Answers sign-in and login requests from a few flags and the shared control. Requests only queue
 * their answers with `Later`, so callbacks run at delivery, and the connection and failure
 * switches are read then, not at the call. The game service needs `Activate`, then `Authenticate`,
 * then `AuthenticateLocalUser`, whose answer rests on the flag the second step set.
 */
#include "platform/device/sign_in.h"

#include "platform/device/device_info.h"
#include "platform/device/reachability.h"
#include "platform/device/stand_in_control.h"

namespace homeroom::device {

GameServiceStandIn::GameServiceStandIn(StandInControl& control, const Reachability& reachability,
                                       const DeviceInfo& device)
    : _control(control), _reachability(reachability), _playerId("player-" + device.UniqueIdentifier) {}

void GameServiceStandIn::Activate(bool) {
    _active = true;
}

void GameServiceStandIn::Authenticate(SignInInteractivity, std::function<void(SignInStatus)> done) {
    _control.Later([this, done = std::move(done)] {
        const SignInStatus status = Outcome();
        // A later failure leaves an earlier sign-in standing; `SignOut` is what clears it.
        if (status == SignInStatus::Success) _signedIn = true;
        done(status);
    });
}

void GameServiceStandIn::AuthenticateLocalUser(std::function<void(bool, const std::string&)> done) {
    _control.Later([this, done = std::move(done)] {
        _localUserAuthenticated = _signedIn;
        done(_signedIn, _signedIn ? "" : "Not signed in to the game service");
    });
}

void GameServiceStandIn::SignOut() {
    _signedIn = _localUserAuthenticated = false;
}

SignInStatus GameServiceStandIn::Outcome() const {
    // The first match wins: inactive and offline at once gives `DeveloperError`, not
    // `NetworkError`.
    if (!_active) return SignInStatus::DeveloperError;
    if (!_reachability.IsOnline()) return SignInStatus::NetworkError;
    return _control.IsFailing(Service::SignIn) ? SignInStatus::Failed : SignInStatus::Success;
}

void BackendStandIn::Login(const BackendLoginRequest& request, std::function<void(const BackendLoginResult&)> onSuccess,
                           std::function<void(const BackendError&)> onError) {
    _control.Later([this, id = request.Id, onSuccess = std::move(onSuccess), onError = std::move(onError)] {
        const auto fail = [&](BackendErrorCode code, const std::string& message) {
            // A failed attempt also ends the session of an earlier login.
            _loggedIn = false;
            onError({code, message, "Backend login failed: " + message});
        };
        if (!_reachability.IsOnline()) return fail(BackendErrorCode::ConnectionError, "no connection");
        if (_control.IsFailing(Service::Backend)) {
            return fail(BackendErrorCode::ServiceUnavailable, "service unavailable");
        }
        _loggedIn = true;
        // The id "7" gives "account-7" at every login.
        onSuccess({"account-" + id});
    });
}

bool BackendStandIn::IsClientLoggedIn() const {
    // The switch hides the session without ending it: turned off again, the client counts as
    // logged in.
    return _loggedIn && !_control.IsFailing(Service::Backend);
}

}  // namespace homeroom::device
