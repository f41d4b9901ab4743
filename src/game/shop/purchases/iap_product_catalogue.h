#pragma once

#include <vector>

#include "game/economy/packages/iap_package.h"

namespace homeroom {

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

/// The packages that the running store sells, in the table's order.
class IIapProductCatalogue {
public:
    virtual ~IIapProductCatalogue() = default;

    virtual const std::vector<IapPackage>& GetIapPackages() const = 0;
    virtual IapType GetIapType(int iapId) const = 0;
};

}  // namespace homeroom
