#pragma once

#include "platform/di/scope.h"

namespace homeroom {

class IDevicePlatformAuthService;
class ISessionService;

struct GameSceneRunnerDeps {
    IDevicePlatformAuthService& _devicePlatformAuthService;
    ISessionService& _sessionService;
};

/// Tells the project's services that a level has started.
class GameSceneRunner final : public IInitializable, private GameSceneRunnerDeps {
public:
    using Deps = GameSceneRunnerDeps;
    explicit GameSceneRunner(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

}  // namespace homeroom
