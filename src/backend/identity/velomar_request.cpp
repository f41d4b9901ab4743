#include "backend/identity/velomar_request.h"

#include "backend/backend_loggers.h"
#include "backend/identity/request_health.h"
#include "platform/http/client.h"
#include "platform/text/strings.h"

namespace homeroom {
namespace {

std::optional<json::Value> ReadPayload(const std::string& body) {
    if (body.empty()) return json::Value();
    try {
        json::Value payload = json::Parse(body);
        if (payload.IsObject() || payload.IsNull()) return payload;
    } catch (const FormatException&) {
    }
    return std::nullopt;
}

void Conclude(const http::Response& response, std::string_view apiKey, const Progression<RequestResult>& process) {
    process.OnProgress(1);
    if (response.IsError()) return process.OnError(MakeError<VelomarRequestException>(response, apiKey));
    if (auto payload = ReadPayload(response.Body)) return process.OnSuccess({response, std::move(*payload)});
    process.OnError(
        MakeError<json::JsonException>("The answer is not a JSON object: " + QuoteAnswer(response.Body, apiKey)));
}

}  // namespace

VelomarServerCallRequest::VelomarServerCallRequest(BackendAccess access, http::Method method, std::string endpoint,
                                                   std::string json, const http::Headers& headers)
    : _access(std::move(access)),
      _identifier(std::move(endpoint)),
      _request{method, _access.BaseUrl + _identifier, {{"Authorization", _access.ApiKey}}, std::move(json)} {
    if (method == http::Method::Post) _request.Headers["Content-Type"] = "application/json";
    for (const auto& [name, value] : headers) {
        _request.Headers[name] = value;
    }
}

bool VelomarServerCallRequest::ShouldRetryOnTimeout(int retriesSoFar) {
    return ShouldRetryOnError(nullptr, retriesSoFar) || _access.AlwaysRetryOnTimeout;
}

bool VelomarServerCallRequest::ShouldRetryOnError(const Error&, int retriesSoFar) {
    _retries = retriesSoFar;
    return retriesSoFar < _access.Config.MaxRetryCount;
}

bool IsUsablePlayerId(std::string_view id) {
    return !text::IsBlank(id) && id != "." && id != "..";
}

std::string PlayerPath(std::string_view id) {
    if (!IsUsablePlayerId(id)) throw ArgumentException(text::Format("\"{0}\" is not a player id", id));
    return "/players/" + http::Escape(id);
}

VelomarRequestException::VelomarRequestException(const http::Response& response, std::string_view apiKey)
    : WebRequestException(text::Format("Request FAILED! Message: {0} | Code: {1} | Response: {2}", response.ErrorText,
                                       response.Status, QuoteAnswer(response.Body, apiKey)),
                          response) {}

const http::Response* VelomarRequestException::ConflictIn(const Error& error) {
    const auto* failure = ErrorAs<VelomarRequestException>(error);
    return failure && failure->Response.Status == ResponseCodes::Conflict ? &failure->Response : nullptr;
}

rx::Disposable VelomarCallExecutor::ExecuteServerCall(const VelomarServerCallRequest& request,
                                                      const Progression<RequestResult>& process) {
    rx::CompositeDisposable attempt;
    const rx::Disposable measurement = _healthTracker.Measure(request).AddTo(attempt);
    process.OnStart();
    _client.Send(request.Request())
        .Subscribe([measurement, process, apiKey = request.ApiKey()](const http::Response& response) {
            measurement.Dispose();
            Conclude(response, apiKey, process);
        })
        .AddTo(attempt);
    return attempt;
}

}  // namespace homeroom
