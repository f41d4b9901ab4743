#include "backend/identity/velomar_connection.h"

#include "backend/services_config.h"
#include "platform/device/device_info.h"

namespace homeroom {
namespace {

std::string_view OperatingSystemOf(device::RuntimePlatform platform) {
    if (platform == device::RuntimePlatform::Android) return "android";
    return platform == device::RuntimePlatform::IPhonePlayer ? "ios" : "editor";
}

}  // namespace

Promise<RequestResult> VelomarConnection::Install() {
    return Post("/players", json::Object{{"deviceId", _device.UniqueIdentifier},
                                         {"operatingSystem", OperatingSystemOf(_device.Platform)}});
}

Promise<RequestResult> VelomarConnection::RegisterAuthenticationProvider(std::string_view brenloxId,
                                                                         AuthenticationProvider provider,
                                                                         std::string_view accountId) {
    return Post(PlayerPath(brenloxId) + "/accounts",
                json::Object{{"authenticationProvider", ToString(provider)}, {"accountId", accountId}});
}

Promise<RequestResult> VelomarConnection::TrackAccountSwitch(std::string_view fromBrenloxId,
                                                             std::string_view toBrenloxId) {
    return Post("/tracking/account-switches", json::Object{{"fromPlayer", fromBrenloxId}, {"toPlayer", toBrenloxId}});
}

Promise<RequestResult> VelomarConnection::Post(std::string endpoint, const json::Value& payload) {
    const BackendAccess access{.BaseUrl = _services.Identity.Url + "/v2/games/" + _application.Identifier,
                               .ApiKey = _services.Identity.Key,
                               .Config = _config.RemoteAccess,
                               .AlwaysRetryOnTimeout = true};
    VelomarServerCallRequest request(access, http::Method::Post, std::move(endpoint), payload.ToString());
    return _serverQueue.Request(_executor, std::move(request)).ToPromise();
}

}  // namespace homeroom
