/*
 * Posts events to the hub and repeats a post after a network error. `SendMessage` stamps and
 * serialises the event, then `Post` sends it and, on failure, asks `GetNextRetryInterval` for a
 * wait before it calls itself again. Failures are counted per event id in `_retryCounts`, which
 * outlives a single call.
 */
#include "backend/event_hub/event_hub_client.h"

#include "app/network/network_connection_service.h"
#include "backend/event_hub/data_platform_config.h"
#include "backend/event_hub/endpoint_fetcher.h"
#include "backend/event_hub/event_dto.h"
#include "backend/event_hub/observable_web.h"
#include "backend/server_calls/web_request.h"
#include "platform/loop/loop.h"

namespace homeroom {
namespace {

constexpr const char* SendMessagePath = "/messages?timeout=60&api-version=2014-01";
constexpr const char* ContentType = "application/json;type=entry;charset=utf-8";

bool IsTransient(const Error& error) {
    const auto* failure = ErrorAs<WebRequestException>(error);
    return failure && failure->Response.IsNetworkError();
}

}  // namespace

std::optional<TimeSpan> GetNextRetryInterval(const DataPlatformConfig& config, int failures, TimeSpan remainingTime) {
    // With a maximum of 3, the third failure gets no further wait.
    if (failures >= config.MaximumRetryCount) return std::nullopt;

    const double range = (config.DefaultRetryMaximumBackoff - config.DefaultRetryMinimumBackoff).TotalSeconds();
    // With back-offs of 1 s and 10 s and 3 retries, the range is 9: the first failure waits 1 +
    // 9^(1/3), about 3.08 s, the second about 5.33 s. A range of zero or less gives the plain
    // minimum, as a fractional power of a negative number is not a number.
    const double growth = range > 0 ? std::pow(range, static_cast<double>(failures) / config.MaximumRetryCount) : 0;
    const TimeSpan interval = config.DefaultRetryMinimumBackoff + TimeSpan::FromMilliseconds(std::floor(growth * 1000));
    // The wait must fit into the time left: 3 s with 2 s remaining gives nothing.
    if (remainingTime < std::max(interval, config.TimerTolerance)) return std::nullopt;
    return interval;
}

EventHubClient::EventHubClient(Deps deps) : Deps(deps) {
    const auto endpointIsValid = _endpointFetcher.Endpoint().Select(
        [this](const EndpointModel& endpoint) { return _endpointFetcher.IsEndpointValid(endpoint); });
    _available
        .Follow(rx::CombineLatest(endpointIsValid, _networkConnectionService.IsConnected()).Select(std::logical_and()))
        .AddTo(_disposer);
}

rx::Observable<> EventHubClient::SendMessage(EventDto& event) {
    event.SentEventTimeUtc = _loop.UtcNow();
    return Post(event.EventId, event.ToLine());
}

rx::Observable<> EventHubClient::Post(const std::string& eventId, const std::string& body) {
    // Read again for each attempt, so a retry uses a token that was renewed during the wait.
    const EndpointModel endpoint = _endpointFetcher.Endpoint().Value();
    // Also set anew for each attempt, since a retry goes through `Post` again.
    const TimeSpan deadline = _loop.Elapsed(Clock::Unscaled) + ObservableWeb::DefaultOperationTimeout;
    const auto retry = [=, this](const Error& error) {
        const TimeSpan remainingTime = deadline - _loop.Elapsed(Clock::Unscaled);
        // Counts the failure before looking at its kind, so one that is not retried counts too.
        const auto interval = GetNextRetryInterval(_config, ++_retryCounts[eventId], remainingTime);
        if (!interval || !IsTransient(error)) return rx::Throw(error);
        return rx::Timer(*interval).SelectMany([=, this] { return Post(eventId, body); });
    };
    const http::Headers headers{{"Authorization", endpoint.Authorization}, {"Content-Type", ContentType}};
    return ObservableWeb::Send(_client, {http::Method::Post, endpoint.Url + SendMessagePath, headers, body})
        .AsUnit()
        .Do([this, eventId] { _retryCounts.erase(eventId); })
        .Catch(retry);
}

}  // namespace homeroom
