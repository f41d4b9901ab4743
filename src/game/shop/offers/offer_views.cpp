/*
 * Copies an offer's settings into the values its QML layout reads.
 */
#include "game/shop/offers/offer_views.h"

#include "game/shop/offers/offer_configs.h"

namespace homeroom {

void FullscreenIapPackagePanelView::Show(const FullscreenOfferSettings& settings) {
    // Apart from the id, each setting is written on every call, so nothing of the previous offer
    // stays in a reused view. A new setting needs a line here too.
    Set("source", settings.MainGraphicSprite);
    Set("glowColor", settings.GlowColor);
    Set("boxColor", settings.DescriptionBoxColor);
    Set("bannerColor", settings.BannerColor);
    Set("topColor", settings.TopGradientColor);
    Set("bottomColor", settings.BottomGradientColor);
    Set("titleTerm", settings.Title);
    Set("boxTitleTerm", settings.BoxTitle);
    Set("boxDescriptionTerm", settings.BoxDescription);
    Set("bannerTerm", settings.Banner);
    Set("footnoteTerm", settings.BottomDescription);
}

}  // namespace homeroom
