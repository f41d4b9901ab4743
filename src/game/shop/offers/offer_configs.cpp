/*
 * Looks up an offer's looks by package id, either returning null or throwing when there are none.
 */
#include "game/shop/offers/offer_configs.h"

#include "game/shop/shop/settings_lists.h"
#include "platform/base/errors.h"
#include "platform/text/format.h"

namespace homeroom {

const FullscreenOfferSettings* FullscreenIapPackageOfferConfig::TryGetSettings(int iapId) const {
    return settings_lists::Find(VisualsSettings, &FullscreenOfferSettings::IapId, iapId);
}

const FullscreenOfferSettings& FullscreenIapPackageOfferConfig::GetSettings(int iapId) const {
    // Both lookups share one search, so they agree on which packages have an offer. The exception
    // names the id to look for in the config.
    if (const auto* settings = TryGetSettings(iapId)) return *settings;
    throw ArgumentOutOfRangeException(
        text::Format("No visuals setting found in Fullscreen Iap Package Config for Iap Id: {0}", iapId));
}

}  // namespace homeroom
