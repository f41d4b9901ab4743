#pragma once

#include "platform/rx/property.h"

namespace homeroom {

class IComboOfferAvailabilityModel {
public:
    virtual ~IComboOfferAvailabilityModel() = default;

    /// Whether the player still lacks enough of the offer's items for it to be worth offering.
    virtual rx::ReadOnlyProperty<bool> ObserveAvailabilityByIapId(int iapId) const = 0;
};

}  // namespace homeroom
