/*
 * Passes the key, the tracking setting and the do-not-sell flag before starting the SDK, and the
 * device's identifier as user id after.
 */
#include "game/shop/ads/mediation_sdk.h"

#include "app/analytics/social_sdk_service.h"
#include "platform/device/ad_mediation.h"

namespace homeroom {

void MediationSdkInitializeService::Initialize() {
    _adTrackingAuthorization.SetAdTrackingEnabled(true);
    _mediation.SetSdkKey(_config.SdkKey);
    _mediation.SetDoNotSell(true);
    _mediation.InitializeSdk();
    _mediation.SetUserId(_device.UniqueIdentifier);
}

}  // namespace homeroom
