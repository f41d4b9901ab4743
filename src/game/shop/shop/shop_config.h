#pragma once

#include <string>
#include <vector>

#include "game/shop/shop/shop_model.h"
#include "platform/json/fields.h"
#include "platform/math/color.h"

namespace homeroom {

enum class SectionLayout { Vertical = 1, Grid = 2 };
ENUM_NAMES(SectionLayout, Vertical, Grid);

struct ShopSectionSetting {
    homeroom::ShopSection ShopSection = homeroom::ShopSection::Default;
    /// A term.
    std::string SectionName;
    Color TitleTextColor;
    Color TitleBarTopColor;
    Color TitleBarBottomColor;
    SectionLayout Layout = SectionLayout::Vertical;
    /// The packages for money come first, then those for gems.
    std::vector<int> IapIds;
    std::vector<int> IgpIds;
    JSON_FIELDS(ShopSection, SectionName, TitleTextColor, TitleBarTopColor, TitleBarBottomColor, Layout, IapIds,
                IgpIds);
};

/// What the shop lists, from top to bottom.
struct ShopConfig {
    /// Terms, so that the title and the notice speak the player's language like the rest of the panel.
    std::string Title = "ShopTitle";
    std::string NoInternetText = "ShopNoInternet";
    std::vector<ShopSectionSetting> Sections;
    JSON_FIELDS(Title, NoInternetText, Sections);

    void Validate() const;

    /// The section that lists a store package, or null.
    const ShopSectionSetting* TryGetSectionSettings(int iapId) const;
    /// Throws `InvalidOperationException` if there is none.
    const ShopSectionSetting& GetSectionSettings(int iapId) const;
};

}  // namespace homeroom
