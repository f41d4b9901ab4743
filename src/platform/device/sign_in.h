#pragma once

#include <functional>
#include <string>

namespace homeroom::device {

class Reachability;
class StandInControl;
struct DeviceInfo;

enum class SignInInteractivity { NoPrompt, CanPromptOnce, CanPromptAlways };

enum class SignInStatus {
    Success,
    UiSignInRequired,
    DeveloperError,
    NetworkError,
    InternalError,
    Canceled,
    AlreadyInProgress,
    Failed,
    NotAuthenticated,
};

/// The phone's game service. Signing in takes two steps: the service, then its local user.
class IGameService {
public:
    virtual ~IGameService() = default;

    /// Comes before everything else.
    virtual void Activate(bool debugLog) = 0;
    virtual void Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> done) = 0;
    virtual void AuthenticateLocalUser(std::function<void(bool success, const std::string& message)> done) = 0;
    virtual bool IsLocalUserAuthenticated() const = 0;
    /// Empty while nobody is signed in.
    virtual std::string LocalUserId() const = 0;
    virtual void SignOut() = 0;
};

/// Signs in, without a prompt, a player who belongs to this device.
class GameServiceStandIn final : public IGameService {
public:
    GameServiceStandIn(StandInControl& control, const Reachability& reachability, const DeviceInfo& device);

    void Activate(bool debugLog) override;
    void Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> done) override;
    void AuthenticateLocalUser(std::function<void(bool success, const std::string& message)> done) override;
    bool IsLocalUserAuthenticated() const override { return _localUserAuthenticated; }
    std::string LocalUserId() const override { return _localUserAuthenticated ? _playerId : std::string(); }
    void SignOut() override;

    /// Lets one player turn up on two devices.
    void SetPlayerId(std::string id) { _playerId = std::move(id); }

private:
    SignInStatus Outcome() const;

    StandInControl& _control;
    const Reachability& _reachability;
    std::string _playerId;
    bool _active = false;
    bool _signedIn = false;
    bool _localUserAuthenticated = false;
};

struct BackendLoginRequest {
    enum class Kind { AndroidDeviceId, IosDeviceId, CustomId };

    Kind IdKind = Kind::CustomId;
    std::string Id;
    std::string DeviceModel;
    std::string OperatingSystem;
    bool CreateAccount = false;
    bool GetUserAccountInfo = false;
};

struct BackendLoginResult {
    std::string PlayerId;
};

enum class BackendErrorCode { ConnectionError, ServiceUnavailable };

struct BackendError {
    BackendErrorCode Code = BackendErrorCode::ConnectionError;
    std::string Message;
    /// The text for the log.
    std::string Report;
};

/// The client of the backend-as-a-service.
class IBackendClient {
public:
    virtual ~IBackendClient() = default;

    virtual void Login(const BackendLoginRequest& request, std::function<void(const BackendLoginResult&)> onSuccess,
                       std::function<void(const BackendError&)> onError) = 0;
    virtual bool IsClientLoggedIn() const = 0;
};

/// Gives each id its own player. Told to fail, it also loses its session.
class BackendStandIn final : public IBackendClient {
public:
    BackendStandIn(StandInControl& control, const Reachability& reachability)
        : _control(control), _reachability(reachability) {}

    void Login(const BackendLoginRequest& request, std::function<void(const BackendLoginResult&)> onSuccess,
               std::function<void(const BackendError&)> onError) override;
    bool IsClientLoggedIn() const override;

private:
    StandInControl& _control;
    const Reachability& _reachability;
    bool _loggedIn = false;
};

}  // namespace homeroom::device
