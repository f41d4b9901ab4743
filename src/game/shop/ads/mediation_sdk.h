/*
 * Holds the settings of the advert mediation and declares the service that starts it. The same
 * settings serve the rewarded video adapter, which takes its key check, ad unit and retry delay
 * from them.
 */
#pragma once

#include <string>

#include "platform/device/device_info.h"
#include "platform/di/scope.h"
#include "platform/json/fields.h"

namespace homeroom {

namespace device {
class IAdMediation;
}
class ISocialSdkAdTrackingAuthorization;

struct MediationConfig {
    /// Without a key no video is ever loaded.
    std::string SdkKey;
    std::string RewardedAdUnitIdAndroid;
    std::string RewardedAdUnitIdIos;
    /// Seconds from a failed load to the next.
    int RetryInterval = 0;
    JSON_FIELDS(SdkKey, RewardedAdUnitIdAndroid, RewardedAdUnitIdIos, RetryInterval);

    // Every platform other than IPhonePlayer gets the Android unit. The result refers to a member,
    // so it is valid only as long as the config.
    const std::string& RewardedAdUnitId(device::RuntimePlatform platform) const {
        return platform == device::RuntimePlatform::IPhonePlayer ? RewardedAdUnitIdIos : RewardedAdUnitIdAndroid;
    }
};

// The config and device info are held by reference and read when Initialize runs, not when the
// service is built.
struct MediationSdkInitializeServiceDeps {
    const MediationConfig& _config;
    device::IAdMediation& _mediation;
    const device::DeviceInfo& _device;
    ISocialSdkAdTrackingAuthorization& _adTrackingAuthorization;
};

/// Starts the advert mediation.
class MediationSdkInitializeService final : public IInitializable, private MediationSdkInitializeServiceDeps {
public:
    using Deps = MediationSdkInitializeServiceDeps;
    explicit MediationSdkInitializeService(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

}  // namespace homeroom
