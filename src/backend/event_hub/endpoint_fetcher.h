#pragma once

#include <string>

#include "platform/json/fields.h"
#include "platform/rx/property.h"

namespace homeroom {

namespace http {
class IClient;
}
class INetworkConnectionService;
class Loop;
struct ServicesConfig;

/// Where the hub is, and the token that opens it for a while.
struct EndpointModel {
    std::string Url;
    std::string Authorization;
    DateTime ValidUntilUtc;
    JSON_FIELDS(Url, Authorization, ValidUntilUtc);

    void Validate() const;
};

struct EndpointFetcherDeps {
    const ServicesConfig& _services;
    http::IClient& _client;
    INetworkConnectionService& _networkConnectionService;
    Loop& _loop;
    IDisposer& _disposer;
};

/// Asks the token service for an endpoint, and again before that expires. After a failure the last one stays.
class EndpointFetcher final : private EndpointFetcherDeps {
public:
    using Deps = EndpointFetcherDeps;
    explicit EndpointFetcher(Deps deps);

    /// Until the first answer, one that has long expired.
    rx::ReadOnlyProperty<EndpointModel> Endpoint() const { return _endpoint; }
    bool IsEndpointValid(const EndpointModel& endpoint) const;

private:
    TimeSpan TimeUntilExpiry(const EndpointModel& endpoint) const;
    rx::Observable<EndpointModel> FetchEndpoint();

    rx::Property<EndpointModel> _endpoint;
};

}  // namespace homeroom
