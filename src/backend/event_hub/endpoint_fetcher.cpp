/*
 * Keeps a usable hub endpoint at hand by asking the token service over HTTP. A timer tick or a
 * connectivity value triggers a check, and a request goes out if the device is online and the
 * stored endpoint is close to expiry. The parsed answer lands in `_endpoint`, which the client
 * observes and tests with `IsEndpointValid`.
 */
#include "backend/event_hub/endpoint_fetcher.h"

#include "app/network/network_connection_service.h"
#include "backend/event_hub/observable_web.h"
#include "backend/services_config.h"
#include "platform/json/mapping.h"
#include "platform/loop/loop.h"

namespace homeroom {
namespace {

constexpr TimeSpan CheckPeriod = TimeSpan::FromSeconds(30);
constexpr TimeSpan RefreshBuffer = TimeSpan::FromHours(1);
// Shorter than the refresh buffer, so a token is replaced while it still works: with 40 minutes
// left it is due for refresh but valid, with 5 it is invalid.
constexpr TimeSpan UsageBuffer = TimeSpan::FromMinutes(5);

EndpointModel ReadEndpoint(const std::string& body) {
    return json::Deserialize<EndpointModel>(body, {.IgnoreUnknownKeys = true});
}

}  // namespace

void EndpointModel::Validate() const {
    json::Require(http::IsWebUrl(Url), "Url must be an http or https address");
    json::Require(http::IsHeaderValue(Authorization), "Authorization must not have control characters");
}

EndpointFetcher::EndpointFetcher(Deps deps) : Deps(deps) {
    const auto isConnected = _networkConnectionService.IsConnected();
    const auto endpoints =
        rx::Merge(rx::Interval(CheckPeriod).AsUnit(), isConnected.AsUnit())
            .Where([=, this] { return isConnected.Value() && TimeUntilExpiry(_endpoint.Value()) <= RefreshBuffer; })
            .SelectMany([this] { return FetchEndpoint(); });
    _endpoint.Follow(endpoints).AddTo(_disposer);
}

bool EndpointFetcher::IsEndpointValid(const EndpointModel& endpoint) const {
    return TimeUntilExpiry(endpoint) > UsageBuffer;
}

TimeSpan EndpointFetcher::TimeUntilExpiry(const EndpointModel& endpoint) const {
    const DateTime expiry = endpoint.ValidUntilUtc;
    // A time that is not marked as local is taken as UTC.
    return (expiry.Kind() == DateTimeKind::Local ? expiry.ToUniversalTime() : expiry) - _loop.UtcNow();
}

rx::Observable<EndpointModel> EndpointFetcher::FetchEndpoint() {
    return ObservableWeb::Send(_client, {.Url = _services.EventHub.TokenUrl})
        .Select(ReadEndpoint)
        .Catch([](const Error&) { return rx::Empty<EndpointModel>(); });
}

}  // namespace homeroom
