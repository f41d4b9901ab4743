#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/rx/property.h"

namespace homeroom {

namespace http {
class IClient;
}
class EndpointFetcher;
class INetworkConnectionService;
class Loop;
struct DataPlatformConfig;
struct EventDto;

/// The wait after an event's `failures`th failure, growing from the minimum back-off towards the maximum. Nothing if
/// the event has had its attempts, or the last one left too little of its time.
std::optional<TimeSpan> GetNextRetryInterval(const DataPlatformConfig& config, int failures, TimeSpan remainingTime);

struct EventHubClientDeps {
    const DataPlatformConfig& _config;
    EndpointFetcher& _endpointFetcher;
    http::IClient& _client;
    INetworkConnectionService& _networkConnectionService;
    Loop& _loop;
    IDisposer& _disposer;
};

/// Posts one event at a time. Only a post that got no answer at all is retried.
class EventHubClient final : private EventHubClientDeps {
public:
    using Deps = EventHubClientDeps;
    explicit EventHubClient(Deps deps);

    /// The device is online, and the last token was good when it arrived.
    rx::ReadOnlyProperty<bool> Available() const { return _available; }
    /// Stamps the event with the time of sending. The stream gives one value, or fails.
    rx::Observable<> SendMessage(EventDto& event);

private:
    rx::Observable<> Post(const std::string& eventId, const std::string& body);

    rx::Property<bool> _available;
    /// Only a success clears a count, so later passes try an event once each.
    std::unordered_map<std::string, int> _retryCounts;
};

}  // namespace homeroom
