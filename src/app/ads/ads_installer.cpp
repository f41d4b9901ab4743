/*
 * Registers the advert settings and services in the container, so that features can depend on
 * interfaces such as `IAdService` and need not know the mediation behind them.
 */
#include "app/ads/ads_installer.h"

#include "app/ads/ad_service.h"
#include "app/ads/no_ads_service.h"
#include "app/analytics/social_sdk_service.h"
#include "extensions/binding_extensions.h"
#include "game/shop/ads/ads_config.h"
#include "game/shop/ads/mediation_sdk.h"
#include "game/shop/ads/rewarded_video_adapter.h"

namespace homeroom {

void InstallAds(di::Container& container) {
    BindConfig<AdsConfig>(container, "config/ads.json");
    BindConfig<MediationConfig>(container, "config/mediation.json");
    BindConfig<RewardedVideoConfig>(container, "config/rewarded_video.json");
    container.Bind<MediationRewardedVideoAdapter>().As<IRewardedVideoAdapter>();
    container.Bind<NoAdsService>().As<INoAdsService>();
    // One class answers for both interfaces, so code that needs one of them does not see the
    // other's methods.
    container.Bind<AdService>().As<IAdService, ICheatRewardedAdService>();
    container.Bind<MediationSdkInitializeService>();
    container.Bind<SocialSdkAdTrackingAuthorizationWrapper>().As<ISocialSdkAdTrackingAuthorization>();
}

}  // namespace homeroom
