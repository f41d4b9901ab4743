#pragma once

#include <map>

#include "platform/rx/property.h"

namespace homeroom {

class IIapProductCatalogue;
struct IapSavegame;

/// Which packages the player has bought for good.
class IIapPackageCollectionPersistence {
public:
    virtual ~IIapPackageCollectionPersistence() = default;

    /// Setting it writes the savegame. An id that is neither sold nor stored throws `KeyNotFoundException`.
    virtual rx::Property<bool> IsOwned(int iapId) const = 0;
};

struct IapPackageCollectionPersistenceDeps {
    IapSavegame& _savegame;
    IIapProductCatalogue& _catalogue;
    IDisposer& _disposer;
};

class IapPackageCollectionPersistence final : public IIapPackageCollectionPersistence,
                                              private IapPackageCollectionPersistenceDeps {
public:
    using Deps = IapPackageCollectionPersistenceDeps;
    explicit IapPackageCollectionPersistence(Deps deps);

    rx::Property<bool> IsOwned(int iapId) const override;

private:
    void AddFlag(int iapId);
    void Store(int iapId, bool isOwned);

    std::map<int, rx::Property<bool>> _isOwned;
};

}  // namespace homeroom
