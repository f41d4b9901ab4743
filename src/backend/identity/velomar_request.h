#pragma once

#include "backend/server_calls/web_request.h"
#include "platform/json/fields.h"
#include "platform/json/value.h"

namespace homeroom {

class RequestHealthTracker;

namespace ResponseCodes {

constexpr int Ok = 200;
constexpr int Created = 201;
constexpr int Conflict = 409;

}  // namespace ResponseCodes

struct RemoteAccessConfig {
    /// After the first attempt.
    int MaxRetryCount = 0;
    TimeSpan Timeout;
    TimeSpan TimeUntilRetry;
    JSON_FIELDS(MaxRetryCount, Timeout, TimeUntilRetry);

    void Validate() const { json::Require(Timeout > TimeSpan::Zero(), "Timeout must be positive"); }
};

/// Where one of our REST services is, and how patient its calls are.
struct BackendAccess {
    std::string BaseUrl;
    std::string ApiKey;
    RemoteAccessConfig Config;
    bool AlwaysRetryOnTimeout = false;
};

/// A call to the identity service or the cloud-save backend. Every error status is retried.
class VelomarServerCallRequest final : public IServerCallRequest {
public:
    VelomarServerCallRequest(BackendAccess access, http::Method method, std::string endpoint, std::string json = {},
                             const http::Headers& headers = {});

    const http::Request& Request() const { return _request; }
    const std::string& ApiKey() const { return _access.ApiKey; }
    /// The path below the service's base.
    const std::string& Identifier() const { return _identifier; }
    /// The count that the last retry decision was given.
    int Retries() const { return _retries; }

    TimeSpan Timeout() const override { return _access.Config.Timeout; }
    bool ShouldRetryOnTimeout(int retriesSoFar) override;
    bool ShouldRetryOnError(const Error& error, int retriesSoFar) override;
    TimeSpan TimeUntilRetry() const override { return _access.Config.TimeUntilRetry; }
    std::string ToString() const override { return "VelomarServerCallRequest " + _identifier; }

private:
    BackendAccess _access;
    std::string _identifier;
    http::Request _request;
    int _retries = 0;
};

/// Whether an id can stand for a player in a path: it is not blank, "." or "..".
bool IsUsablePlayerId(std::string_view id);
/// "/players/" and the id as one segment. Throws `ArgumentException` for one that is not usable.
std::string PlayerPath(std::string_view id);

struct RequestResult {
    http::Response Response;
    /// The body: an object, or null if it was empty.
    json::Value Payload;
};

struct VelomarException : Exception {
    using Exception::Exception;
};

struct VelomarRequestException : WebRequestException {
    VelomarRequestException(const http::Response& response, std::string_view apiKey);

    /// The response, if that is what `error` is and the status is 409.
    static const http::Response* ConflictIn(const Error& error);
};

struct VelomarCallExecutorDeps {
    http::IClient& _client;
    RequestHealthTracker& _healthTracker;
};

class VelomarCallExecutor final : public ICallExecutor<VelomarServerCallRequest, RequestResult>,
                                  private VelomarCallExecutorDeps {
public:
    using Deps = VelomarCallExecutorDeps;
    explicit VelomarCallExecutor(Deps deps) : Deps(deps) {}

    rx::Disposable ExecuteServerCall(const VelomarServerCallRequest& request,
                                     const Progression<RequestResult>& process) override;
};

}  // namespace homeroom
