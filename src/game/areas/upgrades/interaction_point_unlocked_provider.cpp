/*
 * Derives whether an interaction point is open from the current level of its item. The level is
 * looked up again whenever the number of built areas changes, so a state requested before the area
 * exists starts following the item once it is built.
 */
#include "game/areas/upgrades/interaction_point_unlocked_provider.h"

#include "core/logging/guard.h"
#include "game/areas/level/level_layout.h"
#include "game/areas/upgrades/upgradeable_area_model.h"

namespace homeroom {

rx::ReadOnlyProperty<bool> InteractionPointUnlockedProvider::GetUnlockedState(AreaItemId areaItemId, int index,
                                                                              IDisposer& disposer) {
    // The selector below keeps this reference, so the layout must outlive the returned property.
    const ItemLayout& item = _layout.Area(areaItemId.AreaId).Item(areaItemId.ItemId);
    return _pool.UpgradeableAreas()
        .ObserveCountChanged(true)
        .SelectSwitch([this, areaItemId] { return LevelOf(areaItemId); })
        .Select([&item, index](int level) {
            // Indices start at 0. With 2 points per level, level 1 opens points 0 and 1 (2 > 1)
            // but not 2; from AllPointsOpenLevel on, the index no longer matters.
            return level * item.PointsPerLevel() > index || level >= item.AllPointsOpenLevel();
        })
        .ToReadOnlyProperty(disposer);
}

rx::Observable<int> InteractionPointUnlockedProvider::LevelOf(AreaItemId id) const {
    // An unbuilt area counts as level 0 and is an expected case, unlike a missing item in a built
    // area, which the guard reports.
    if (!_pool.Contains(id.AreaId)) return rx::Return(0);
    const auto* item = _pool.UpgradeableAreaById(id.AreaId).ItemById(id);
    if (!Guard::IsTrue(item, "ItemById not found", id)) return rx::Return(0);
    return item->CurrentLevel();
}

}  // namespace homeroom
