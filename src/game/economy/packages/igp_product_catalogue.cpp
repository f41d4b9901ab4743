/*
 * Joins the package table with the reward table once, during construction, so that later calls
 * only read finished packages. The raw rows are kept beside them by id.
 */
#include "game/economy/packages/igp_product_catalogue.h"

#include "extensions/dictionary_extensions.h"
#include "game/economy/game_items/game_item_data.h"
#include "platform/text/format.h"

namespace homeroom {

IgpProductCatalogue::IgpProductCatalogue(const std::vector<IgpPackagesEntity>& packages,
                                         const std::vector<IgpToGameItemsEntity>& rewards,
                                         const GameItemData& gameItemData)
    : _rows(ToDictionary(packages, &IgpPackagesEntity::IgpId)) {
    for (const auto& package : packages) {
        std::vector<RewardItem> items;
        for (const auto& reward : rewards) {
            // The whole reward table is scanned for each package, so rewards keep their table
            // order and a row with an unknown package id is passed over.
            if (reward.IgpId != package.IgpId) continue;
            items.push_back(gameItemData.CreateReward(reward.GameItemId, reward.Amount));
        }
        // One package without rewards stops the whole catalogue from being built.
        if (items.empty()) throw KeyNotFoundException(text::Format("Gem package {0} has no rewards", package.IgpId));
        _packages.push_back({package.IgpId, package.ProductType, std::move(items), static_cast<double>(package.Cost)});
    }
}

const IgpPackagesEntity* IgpProductCatalogue::FindRow(int igpId) const {
    const auto found = _rows.find(igpId);
    return found == _rows.end() ? nullptr : &found->second;
}

}  // namespace homeroom
