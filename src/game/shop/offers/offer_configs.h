#pragma once

#include <string>
#include <vector>

#include "platform/json/fields.h"
#include "platform/math/color.h"

namespace homeroom {

/// The looks of one offer. Its texts are terms.
struct FullscreenOfferSettings {
    int IapId = 0;
    std::string MainGraphicSprite;
    Color GlowColor;
    Color DescriptionBoxColor;
    Color BannerColor;
    Color TopGradientColor;
    Color BottomGradientColor;
    std::string Title;
    std::string BoxTitle;
    std::string BoxDescription;
    std::string Banner;
    std::string BottomDescription;
    JSON_FIELDS(IapId, MainGraphicSprite, GlowColor, DescriptionBoxColor, BannerColor, TopGradientColor,
                BottomGradientColor, Title, BoxTitle, BoxDescription, Banner, BottomDescription);
};

struct FullscreenIapPackageOfferConfig {
    std::vector<FullscreenOfferSettings> VisualsSettings;
    JSON_FIELDS(VisualsSettings);

    /// Null for a package without an offer.
    const FullscreenOfferSettings* TryGetSettings(int iapId) const;
    /// Throws `ArgumentOutOfRangeException` for one.
    const FullscreenOfferSettings& GetSettings(int iapId) const;
};

struct IapPackageBubbleSettings {
    int IapId = 0;
    std::string HudButtonIcon;
    JSON_FIELDS(IapId, HudButtonIcon);
};

/// The offers that have a bubble on the HUD, from top to bottom.
struct IapPackageBubbleConfig {
    std::vector<IapPackageBubbleSettings> Bubbles;
    JSON_FIELDS(Bubbles);
};

}  // namespace homeroom
