#pragma once

#include <string>
#include <vector>

#include "platform/json/fields.h"
#include "platform/math/color.h"

namespace homeroom {

/// The gradients of a card's face and of its frame.
struct ShopItemBackground {
    Color TopColor;
    Color BottomColor;
    Color FrameTopColor;
    Color FrameBottomColor;
    JSON_FIELDS(TopColor, BottomColor, FrameTopColor, FrameBottomColor);
};

/// A large card. Its texts are terms.
struct DefaultIapPackageSettings {
    int IapId = 0;
    std::string ShopImage;
    std::string Title;
    std::string Description;
    std::string BannerText;
    ShopItemBackground Background;
    JSON_FIELDS(IapId, ShopImage, Title, Description, BannerText, Background);
};

struct IapPackageSettings {
    int IapId = 0;
    std::string ShopImage;
    JSON_FIELDS(IapId, ShopImage);
};

struct InstantCashIgpPackageSettings {
    int IgpId = 0;
    std::string ShopImage;
    ShopItemBackground Background;
    JSON_FIELDS(IgpId, ShopImage, Background);
};

struct ComboOfferPackageSettings {
    int IapId = 0;
    /// How many of its permanent items the player must still lack.
    int MinAvailableItemsForPackageAvailability = 0;
    JSON_FIELDS(IapId, MinAvailableItemsForPackageAvailability);
};

/// How each package is presented. A lookup of one that is not listed gives null.
struct ShopPackagesConfig {
    std::vector<DefaultIapPackageSettings> LargeCards;
    std::vector<IapPackageSettings> GemsCards;
    std::vector<InstantCashIgpPackageSettings> InstantCashCards;
    std::vector<ComboOfferPackageSettings> ComboOffers;
    JSON_FIELDS(LargeCards, GemsCards, InstantCashCards, ComboOffers);

    void Validate() const;

    const DefaultIapPackageSettings* TryGetIapOfferSettings(int iapId) const;
    const IapPackageSettings* TryGetGemsIapOfferSettings(int iapId) const;
    const InstantCashIgpPackageSettings* TryGetInstantCashIgpOfferSettings(int igpId) const;
    const ComboOfferPackageSettings* TryGetComboOfferPackageSettings(int iapId) const;
};

}  // namespace homeroom
