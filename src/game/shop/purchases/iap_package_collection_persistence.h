#pragma once

#include "platform/rx/property.h"

namespace homeroom {

/// Which packages the player has bought for good.
class IIapPackageCollectionPersistence {
public:
    virtual ~IIapPackageCollectionPersistence() = default;

    /// Setting it writes the savegame. An id that is neither sold nor stored throws `KeyNotFoundException`.
    virtual rx::Property<bool> IsOwned(int iapId) const = 0;
};

}  // namespace homeroom
