#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/economy/packages/iap_package.h"
#include "platform/base/ordered_map.h"
#include "platform/device/device_info.h"

namespace homeroom {

class GameItemData;

enum class IapType {
    NoAds = 1,
    IdleTimeExtension = 2,
    PermanentIncomeBoost = 3,
    Gems = 4,
    ComboOffer = 5,
    ComboOffer1 = 6,
    ComboOffer2 = 7,
};
ENUM_NAMES(IapType, NoAds, IdleTimeExtension, PermanentIncomeBoost, Gems, ComboOffer, ComboOffer1, ComboOffer2);

struct IapPackagesEntity {
    /// In place of a product id: that store does not sell the package.
    static constexpr std::string_view Unavailable = "UNAVAILABLE";

    int IapId = 0;
    homeroom::IapType IapType = homeroom::IapType::Gems;
    StoreProductType IngameProductType = StoreProductType::Consumable;
    StoreProductType PlayStoreProductType = StoreProductType::Consumable;
    StoreProductType AppleStoreProductType = StoreProductType::Consumable;
    std::string PlayStoreId;
    std::string AppleStoreId;
    JSON_FIELDS(IapId, IapType, IngameProductType, PlayStoreProductType, AppleStoreProductType, PlayStoreId,
                AppleStoreId);

    void Validate() const;
};

struct IapToGameItemsEntity {
    int IapId = 0;
    int GameItemId = 0;
    double Amount = 0;
    JSON_FIELDS(IapId, GameItemId, Amount);
};

/// The packages that the running store sells, in the table's order. An unknown id throws.
class IIapProductCatalogue {
public:
    virtual ~IIapProductCatalogue() = default;

    virtual const std::vector<IapPackage>& GetIapPackages() const = 0;
    virtual IapType GetIapType(int iapId) const = 0;

    const IapPackage& GetIapPackage(std::string_view storeId) const;
    const IapProductData& GetIapProductData(int iapId) const;
    /// That there are none is logged as a fault.
    std::vector<IapPackage> GetPackagesByIapType(IapType iapType) const;
    std::vector<int> GetIapIdsByIapType(IapType iapType) const;
};

class IapProductCatalogue final : public IIapProductCatalogue {
public:
    /// Throws `ContentException` for an id or a product id that is taken, and for a package without items.
    IapProductCatalogue(const std::vector<IapPackagesEntity>& packages, const std::vector<IapToGameItemsEntity>& items,
                        const GameItemData& gameItemData, device::RuntimePlatform platform);

    const std::vector<IapPackage>& GetIapPackages() const override { return _packages; }
    IapType GetIapType(int iapId) const override { return _iapIdToType.at(iapId); }

private:
    void Add(IapPackage package, IapType iapType);

    std::vector<IapPackage> _packages;
    OrderedMap<int, IapType> _iapIdToType;
};

}  // namespace homeroom
