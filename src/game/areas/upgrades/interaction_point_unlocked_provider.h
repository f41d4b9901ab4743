/*
 * Offers the open or closed state of an item's interaction points as a property that can be
 * watched. Callers depend on the interface alone, and the implementation combines the pool of
 * built areas with the fixed level layout.
 */
#pragma once

#include "game/areas/ids/area_item_id.h"
#include "platform/rx/property.h"

namespace homeroom {

class IUpgradeableAreaModelPool;
struct LevelLayout;

class IInteractionPointUnlockedProvider {
public:
    // Virtual, so that an implementation can be destroyed through this interface.
    virtual ~IInteractionPointUnlockedProvider() = default;

    /// Whether the area is built and the item's level has opened that point.
    virtual rx::ReadOnlyProperty<bool> GetUnlockedState(AreaItemId areaItemId, int index, IDisposer& disposer) = 0;
};

struct InteractionPointUnlockedProviderDeps {
    IUpgradeableAreaModelPool& _pool;
    const LevelLayout& _layout;
};

class InteractionPointUnlockedProvider final : public IInteractionPointUnlockedProvider,
                                               private InteractionPointUnlockedProviderDeps {
public:
    using Deps = InteractionPointUnlockedProviderDeps;
    explicit InteractionPointUnlockedProvider(Deps deps) : Deps(deps) {}

    rx::ReadOnlyProperty<bool> GetUnlockedState(AreaItemId areaItemId, int index, IDisposer& disposer) override;

private:
    // Gives 0 for an unbuilt area as well as for an item that is not found, so the result alone
    // does not tell the two apart.
    rx::Observable<int> LevelOf(AreaItemId id) const;
};

}  // namespace homeroom
