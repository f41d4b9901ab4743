#pragma once

#include <string>

#include "platform/rx/observable.h"

namespace homeroom {

namespace http {
class IClient;
}
class DataPlatformLogger;
struct ServicesConfig;

struct IpStackGeoClientDeps {
    const ServicesConfig& _services;
    http::IClient& _client;
    DataPlatformLogger& _logger;
};

/// Asks the geolocation service which country the device is in.
class IpStackGeoClient final : private IpStackGeoClientDeps {
public:
    static constexpr std::string_view UnknownCountryCode = "XX";

    using Deps = IpStackGeoClientDeps;
    explicit IpStackGeoClient(Deps deps) : Deps(deps) {}

    bool IsOn() const;
    /// Gives one code. A failure is logged, and ends the stream without one.
    rx::Observable<std::string> GetCountryCode();

private:
    rx::Observable<std::string> Read(const std::string& answer);
};

}  // namespace homeroom
