/*
 * Checks the shop's list of sections and finds the section that holds a store package. Validate()
 * rejects duplicates, so the first match of a lookup is also the only one.
 */
#include "game/shop/shop/shop_config.h"

#include <set>

#include "platform/text/format.h"

namespace homeroom {

void ShopConfig::Validate() const {
    json::Require(!Sections.empty(), "the shop needs a section");
    std::set<ShopSection> sections;
    // Both id sets live outside the loop, so a package is refused even when its two entries are in
    // different sections. The sets are separate, so a store package 7 and a gem package 7 can
    // coexist.
    std::set<int> iapIds;
    std::set<int> igpIds;
    for (const auto& section : Sections) {
        json::Require(sections.insert(section.ShopSection).second, "a section is listed twice");
        for (const int iapId : section.IapIds) {
            json::Require(iapIds.insert(iapId).second, "a store package is listed twice");
        }
        for (const int igpId : section.IgpIds) {
            json::Require(igpIds.insert(igpId).second, "a gem package is listed twice");
        }
    }
}

// The result points into Sections and is valid only while that vector is unchanged.
const ShopSectionSetting* ShopConfig::TryGetSectionSettings(int iapId) const {
    for (const auto& section : Sections) {
        if (std::ranges::count(section.IapIds, iapId) > 0) return &section;
    }
    return nullptr;
}

const ShopSectionSetting& ShopConfig::GetSectionSettings(int iapId) const {
    if (const auto* section = TryGetSectionSettings(iapId)) return *section;
    throw InvalidOperationException(text::Format("No section lists the package {0}", iapId));
}

}  // namespace homeroom
