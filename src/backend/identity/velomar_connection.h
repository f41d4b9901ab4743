#pragma once

#include "backend/identity/authentication.h"
#include "backend/identity/velomar_request.h"

namespace homeroom {

namespace device {
struct ApplicationInfo;
struct DeviceInfo;
}  // namespace device
struct ServicesConfig;

struct VelomarConfig {
    RemoteAccessConfig RemoteAccess;
    JSON_FIELDS(RemoteAccess);
};

struct VelomarConnectionDeps {
    const ServicesConfig& _services;
    const VelomarConfig& _config;
    const device::ApplicationInfo& _application;
    const device::DeviceInfo& _device;
    VelomarCallExecutor& _executor;
    IServerCallQueue& _serverQueue;
};

/// The identity service's endpoints. A call that times out is retried without end.
class VelomarConnection final : private VelomarConnectionDeps {
public:
    using Deps = VelomarConnectionDeps;
    explicit VelomarConnection(Deps deps) : Deps(deps) {}

    Promise<RequestResult> Install();
    Promise<RequestResult> RegisterAuthenticationProvider(std::string_view brenloxId, AuthenticationProvider provider,
                                                          std::string_view accountId);
    Promise<RequestResult> TrackAccountSwitch(std::string_view fromBrenloxId, std::string_view toBrenloxId);

private:
    Promise<RequestResult> Post(std::string endpoint, const json::Value& payload);
};

}  // namespace homeroom
