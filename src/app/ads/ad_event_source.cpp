/*
 * Turns a watched video into an analytics event and publishes it on the bus.
 */
#include "app/ads/ad_event_source.h"

#include "app/analytics/analytics_bus.h"
#include "backend/event_hub/payloads.h"
#include "game/shop/ads/rewarded_video_adapter.h"

namespace homeroom {

void AdEventSource::LogAdWatched(RewardedVideoPlacement placement, const AdResponse& response) {
    AdWatchedPayload payload(true, ToString(placement));
    // Without a context the event still goes out, just without mediation information.
    if (const auto& ad = response.Context) {
        payload.MediationInformation = {ad->AdUnitIdentifier, ad->NetworkName, ad->CreativeIdentifier, ad->Revenue};
    }
    _analyticsBus.Publish(payload);
}

}  // namespace homeroom
