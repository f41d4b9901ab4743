/*
 * Builds the list of packages that the running platform's store sells from two content tables, and
 * answers lookups on it. The constructor picks the store columns for each row, drops rows that the
 * store does not sell, joins the reward items and passes the result to Add, which checks it before
 * storing. The lookups rely only on GetIapPackages and GetIapType, so they work for whatever
 * implements those two.
 */
#include "game/shop/purchases/iap_product_catalogue.h"

#include "core/logging/guard.h"
#include "extensions/enumerable_extensions.h"
#include "game/economy/game_items/game_item_data.h"

namespace homeroom {
namespace {

using device::RuntimePlatform;

// Every platform other than the iPhone gets the Play Store columns, Linux included.
IapProductData ProductDataOn(RuntimePlatform platform, const IapPackagesEntity& row) {
    const bool isIPhone = platform == RuntimePlatform::IPhonePlayer;
    return {.IapId = row.IapId,
            .IapName = std::to_string(row.IapId),
            .ProductType = isIPhone ? row.AppleStoreProductType : row.PlayStoreProductType,
            .StoreString = isIPhone ? row.AppleStoreId : row.PlayStoreId};
}

const std::string& StoreIdOf(const IapPackage& package) {
    return package.IapProductData.StoreString;
}

}  // namespace

void IapPackagesEntity::Validate() const {
    for (const auto type : {IngameProductType, PlayStoreProductType, AppleStoreProductType}) {
        json::Require(type != StoreProductType::Subscription, "subscriptions cannot be sold");
    }
    // Both columns are checked whichever platform is running, so a gap in one store's data shows
    // up on the other as well.
    json::Require(!PlayStoreId.empty() && !AppleStoreId.empty(), "each store needs a product id, or UNAVAILABLE");
}

const IapPackage& IIapProductCatalogue::GetIapPackage(std::string_view storeId) const {
    return FirstOrThrow(
        GetIapPackages(), [=](const IapPackage& package) { return StoreIdOf(package) == storeId; },
        [=] { return text::Format("No package is sold as {0}", storeId); });
}

const IapProductData& IIapProductCatalogue::GetIapProductData(int iapId) const {
    const auto found = std::ranges::find(GetIapPackages(), iapId, &IapPackage::IapId);
    // The iterator is compared with the end from a second GetIapPackages call, so an
    // implementation has to return the same vector each time.
    if (found == GetIapPackages().end()) throw KeyNotFoundException(text::Format("No package has the id {0}", iapId));
    return found->IapProductData;
}

std::vector<IapPackage> IIapProductCatalogue::GetPackagesByIapType(IapType iapType) const {
    // This is a copy, so erasing from it leaves the catalogue as it was.
    auto packages = GetIapPackages();
    std::erase_if(packages, [&](const IapPackage& package) { return GetIapType(package.IapId) != iapType; });
    Guard::IsFalse(packages.empty(), "_packagesByIapType.ContainsKey(iapType)", iapType);
    return packages;
}

std::vector<int> IIapProductCatalogue::GetIapIdsByIapType(IapType iapType) const {
    std::vector<int> iapIds;
    std::ranges::transform(GetPackagesByIapType(iapType), std::back_inserter(iapIds), &IapPackage::IapId);
    return iapIds;
}

IapProductCatalogue::IapProductCatalogue(const std::vector<IapPackagesEntity>& packages,
                                         const std::vector<IapToGameItemsEntity>& items,
                                         const GameItemData& gameItemData, RuntimePlatform platform) {
    for (const auto& row : packages) {
        IapPackage package{row.IapId, row.IngameProductType, {}, ProductDataOn(platform, row)};
        // A row with AppleStoreId UNAVAILABLE and a real PlayStoreId is skipped on an iPhone but
        // kept on Android. Linux is exempt from the skip.
        if (platform != RuntimePlatform::Linux && StoreIdOf(package) == IapPackagesEntity::Unavailable) continue;
        for (const auto& item : items) {
            // Rewards follow the order of the item table. An item row whose id matches no kept
            // package is passed over without an error.
            if (item.IapId != row.IapId) continue;
            package.RewardItems.push_back(gameItemData.CreateReward(item.GameItemId, item.Amount));
        }
        Add(std::move(package), row.IapType);
    }
}

void IapProductCatalogue::Add(IapPackage package, IapType iapType) {
    const auto require = [&](bool condition, std::string_view rule) {
        if (condition) return;
        throw ContentException(text::Format("tables/IapPackages.csv: package {0}: {1}", package.IapId, rule));
    };
    require(!_iapIdToType.contains(package.IapId), "the id is taken");
    // StoreIdOf serves as a projection here, so the new product id is compared with that of each
    // package already added. This is what lets GetIapPackage take the first match as the only one.
    require(std::ranges::count(_packages, StoreIdOf(package), StoreIdOf) == 0, "the product id is taken");
    require(!package.RewardItems.empty(), "it has no row in tables/IapToGameItems.csv");
    _iapIdToType.append(package.IapId, iapType);
    // The move comes last because the checks and the type entry above still read the package.
    _packages.push_back(std::move(package));
}

}  // namespace homeroom
