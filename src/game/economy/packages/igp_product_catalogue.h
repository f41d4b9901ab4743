/*
 * Describes the two tables behind the gem packages and the catalogue that joins them through the
 * package id. Both containers are filled in the constructor and only read afterwards, so
 * references and pointers into them hold while the catalogue lives.
 */
#pragma once

#include <string>
#include <vector>

#include "game/economy/packages/igp_package.h"
#include "platform/base/ordered_map.h"

namespace homeroom {

class GameItemData;

enum class IgpType { InstantCash = 1 };
ENUM_NAMES(IgpType, InstantCash);

struct IgpPackagesEntity {
    int IgpId = 0;
    std::string IgpName;
    // The field has the same name as its type, so the type needs its namespace in front.
    homeroom::IgpType IgpType = homeroom::IgpType::InstantCash;
    std::string TypeName;
    StoreProductType ProductType = StoreProductType::Consumable;
    /// In gems.
    int Cost = 0;
    JSON_FIELDS(IgpId, IgpName, IgpType, TypeName, ProductType, Cost);

    void Validate() const { json::Require(ProductType == StoreProductType::Consumable, "must be Consumable"); }
};

// One row for each reward: a package that grants three items has three rows with the same IgpId.
struct IgpToGameItemsEntity {
    int IgpId = 0;
    int GameItemId = 0;
    double Amount = 0;
    JSON_FIELDS(IgpId, GameItemId, Amount);
};

/// The packages that are sold for gems.
class IgpProductCatalogue {
public:
    IgpProductCatalogue(const std::vector<IgpPackagesEntity>& packages,
                        const std::vector<IgpToGameItemsEntity>& rewards, const GameItemData& gameItemData);

    /// In the table's order.
    const std::vector<IgpPackage>& GetIgpPackages() const { return _packages; }
    /// Throws `KeyNotFoundException`.
    IgpType GetIgpType(int igpId) const { return _rows.at(igpId).IgpType; }
    /// Null for an unknown id.
    const IgpPackagesEntity* FindRow(int igpId) const;

private:
    OrderedMap<int, IgpPackagesEntity> _rows;
    std::vector<IgpPackage> _packages;
};

}  // namespace homeroom
