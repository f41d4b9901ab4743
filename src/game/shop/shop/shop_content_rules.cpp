/*
 * Checks at construction that the shop's sections, offers and bubbles agree with the catalogue and
 * with each other. Each rule goes through Require(), which throws at the first breach, so one run
 * reports one problem and an object that exists has passed them all.
 */
#include "game/shop/shop/shop_content_rules.h"

#include "game/shop/offers/offer_configs.h"
#include "game/shop/purchases/iap_product_catalogue.h"
#include "game/shop/shop/shop_config.h"
#include "platform/text/format.h"

namespace homeroom {
namespace {

// The message names the file to correct, as in "config/shop.json: package 12: the store does not
// sell it".
void Require(bool condition, std::string_view file, int iapId, std::string_view rule) {
    if (!condition) throw ContentException(text::Format("{0}: package {1}: {2}", file, iapId, rule));
}

}  // namespace

ShopContentRules::ShopContentRules(Deps deps) : Deps(deps) {
    CheckSections();
    CheckOffers();
}

void ShopContentRules::CheckSections() const {
    constexpr auto File = "config/shop.json";
    for (const auto& section : _shopConfig.Sections) {
        for (const int iapId : section.IapIds) {
            const bool isSold = std::ranges::count(_catalogue.GetIapPackages(), iapId, &IapPackage::IapId) > 0;
            Require(isSold, File, iapId, "the store does not sell it");
        }
    }
    // The reverse of the check above: it starts from the catalogue, to find boosts that no section
    // lists.
    for (const int iapId : _catalogue.GetIapIdsByIapType(IapType::PermanentIncomeBoost)) {
        Require(_shopConfig.TryGetSectionSettings(iapId), File, iapId, "every boost must be in a section");
    }
}

void ShopContentRules::CheckOffers() const {
    constexpr auto File = "config/fullscreen_offers.json";
    // Without a no-adverts package there is nothing to check; otherwise the first one must have an
    // offer, because its shop card uses the full-screen strategy.
    if (const auto noAds = _catalogue.GetIapIdsByIapType(IapType::NoAds); !noAds.empty()) {
        Require(_offerConfig.TryGetSettings(noAds.front()), File, noAds.front(), "no adverts needs an offer");
    }
    for (const auto& bubble : _bubbleConfig.Bubbles) {
        Require(_offerConfig.TryGetSettings(bubble.IapId), File, bubble.IapId, "every bubble needs an offer");
    }
}

}  // namespace homeroom
