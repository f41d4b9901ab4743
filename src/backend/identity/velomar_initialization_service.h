#pragma once

#include "platform/di/scope.h"

namespace homeroom {

class IDisposer;
class INetworkConnectionService;
class ISessionService;
class IVelomarInstallationService;

struct VelomarInitializationServiceDeps {
    IVelomarInstallationService& _installationService;
    ISessionService& _sessionService;
    INetworkConnectionService& _networkConnectionService;
    IDisposer& _disposer;
};

/// Tries to install at start-up, with every session and whenever the network returns, until there is an id.
class VelomarInitializationService final : public IInitializable, private VelomarInitializationServiceDeps {
public:
    using Deps = VelomarInitializationServiceDeps;
    explicit VelomarInitializationService(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

}  // namespace homeroom
