#pragma once

#include "platform/di/scope.h"

namespace homeroom {

namespace device {
struct DeviceInfo;
class ISocial;
}  // namespace device
class IDisposer;
class IPlayerPrefs;
class Loop;

struct SocialSdkServiceDeps {
    device::ISocial& _social;
    IPlayerPrefs& _playerPrefs;
    Loop& _loop;
    IDisposer& _disposer;
};

/// Starts the social service with the player's consent, and stops time while that service covers the game.
class SocialSdkService final : public IInitializable, private SocialSdkServiceDeps {
public:
    using Deps = SocialSdkServiceDeps;
    explicit SocialSdkService(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void OnInitialized();
};

class ISocialSdkAdTrackingAuthorization {
public:
    virtual ~ISocialSdkAdTrackingAuthorization() = default;
    virtual void SetAdTrackingEnabled(bool enabled) = 0;
};

struct SocialSdkAdTrackingAuthorizationWrapperDeps {
    device::ISocial& _social;
    const device::DeviceInfo& _device;
};

/// Only an iPhone has this flag.
class SocialSdkAdTrackingAuthorizationWrapper final : public ISocialSdkAdTrackingAuthorization,
                                                      private SocialSdkAdTrackingAuthorizationWrapperDeps {
public:
    using Deps = SocialSdkAdTrackingAuthorizationWrapperDeps;
    explicit SocialSdkAdTrackingAuthorizationWrapper(Deps deps) : Deps(deps) {}

    void SetAdTrackingEnabled(bool enabled) override;
};

}  // namespace homeroom
