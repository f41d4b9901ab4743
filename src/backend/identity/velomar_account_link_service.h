#pragma once

#include "platform/di/scope.h"
#include "platform/rx/observable.h"

namespace homeroom {

class IDevicePlatformAuthService;
class IMVPLogger;
class INetworkConnectionService;
class IVelomarAccountsService;
class IVelomarInstallationService;
struct ServicesConfig;

class IVelomarAccountLinkService {
public:
    virtual ~IVelomarAccountLinkService() = default;

    /// Registers the account that is signed in. The stream gives one value, or the failure.
    virtual rx::Observable<> LinkAccounts() = 0;
};

struct VelomarAccountLinkServiceDeps {
    const ServicesConfig& _services;
    IVelomarInstallationService& _installationService;
    IVelomarAccountsService& _accountsService;
    IDevicePlatformAuthService& _devicePlatformAuthService;
    INetworkConnectionService& _networkConnectionService;
    IMVPLogger& _logger;
    IDisposer& _disposer;
};

/// Links by itself whenever the device is online, installed and signed in, and one of the three has changed.
class VelomarAccountLinkService final : public IVelomarAccountLinkService,
                                        public IInitializable,
                                        private VelomarAccountLinkServiceDeps {
public:
    using Deps = VelomarAccountLinkServiceDeps;
    explicit VelomarAccountLinkService(Deps deps) : Deps(deps) {}

    void Initialize() override;
    rx::Observable<> LinkAccounts() override;
};

}  // namespace homeroom
