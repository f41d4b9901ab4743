#pragma once

#include <string>

#include "platform/rx/property.h"

namespace homeroom {

class IIapPriceProvider {
public:
    virtual ~IIapPriceProvider() = default;

    /// Whether the store has named its prices.
    virtual rx::ReadOnlyProperty<bool> IsAvailable() const = 0;
    /// A loading text until then.
    virtual std::string GetLocalizedPrice(int iapId) const = 0;
};

}  // namespace homeroom
