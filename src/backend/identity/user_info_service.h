#pragma once

#include <string>

#include "platform/rx/property.h"

namespace homeroom {

class IClientVersionService;
class IPlayerPrefs;
class IVelomarInstallationService;

/// Who is playing, for support and for crash reports.
class IUserInfoService {
public:
    virtual ~IUserInfoService() = default;

    /// The build and the identity id in one line. It follows the id.
    virtual rx::ReadOnlyProperty<std::string> GenerateUserId() const = 0;
    /// Empty before the first savegame.
    virtual std::string SavegameId() const = 0;
};

struct UserInfoServiceDeps {
    IPlayerPrefs& _playerPrefs;
    IVelomarInstallationService& _velomarInstallationService;
    IClientVersionService& _clientVersionService;
    IDisposer& _disposer;
};

class UserInfoService final : public IUserInfoService, private UserInfoServiceDeps {
public:
    using Deps = UserInfoServiceDeps;
    explicit UserInfoService(Deps deps);

    rx::ReadOnlyProperty<std::string> GenerateUserId() const override { return _userId; }
    std::string SavegameId() const override;

private:
    rx::Property<std::string> _userId;
};

}  // namespace homeroom
