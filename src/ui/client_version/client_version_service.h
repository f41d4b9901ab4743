#pragma once

#include <string>

#include "platform/json/fields.h"

namespace homeroom {

namespace device {
struct ApplicationInfo;
struct DeviceInfo;
}  // namespace device
class IBrenloxIdStorage;

/// The stores' build numbers. The version and the bundle identifier are in `device::ApplicationInfo`.
struct CurrentVersion {
    std::string AndroidBuildNumber;
    std::string IosBuildNumber;
    JSON_FIELDS(AndroidBuildNumber, IosBuildNumber);
};

/// Says which build of the game is running.
class IClientVersionService {
public:
    virtual ~IClientVersionService() = default;

    virtual std::string Version() const = 0;
    virtual std::string Build() const = 0;
    /// Version, platform, build and the player's identity in one line, for support.
    virtual std::string CompleteInfoFormatted() const = 0;
};

struct ClientVersionServiceDeps {
    const CurrentVersion& _currentVersion;
    const device::ApplicationInfo& _application;
    const device::DeviceInfo& _device;
    IBrenloxIdStorage& _brenloxIdStorage;
};

class ClientVersionService final : public IClientVersionService, private ClientVersionServiceDeps {
public:
    using Deps = ClientVersionServiceDeps;
    explicit ClientVersionService(Deps deps) : Deps(deps) {}

    std::string Version() const override;
    /// Android's number on every platform.
    std::string Build() const override { return _currentVersion.AndroidBuildNumber; }
    std::string CompleteInfoFormatted() const override;
};

}  // namespace homeroom
