/*
 * Keeps item levels as live properties over the savegame and carries premium items across a
 * prestige. Records are added first, for an area and then for its items; the lookups by id build a
 * holder on first use and return the same one afterwards. A prestige strips the areas down to
 * their premium items and parks what is left until the area is added again.
 */
#include "game/areas/upgrades/upgradeable_areas_persistence.h"

#include <ranges>

#include "core/logging/guard.h"
#include "core/logging/logger.h"
#include "extensions/enumerable_extensions.h"
#include "game/areas/upgrades/upgradeable_area_item_data.h"
#include "game/areas/upgrades/upgradeable_areas_savegame.h"

namespace homeroom {

void UpgradeableAreaItemPersistence::IncreaseLevel(int amount) {
    if (!Guard::IsTrue(amount > 0, "Failed: amount > 0")) return;
    _currentLevel.SetValue(_currentLevel.Value() + amount);
}

UpgradeableSingleAreaPersistence::UpgradeableSingleAreaPersistence(UpgradeableAreasPersistenceDeps deps, AreaId id)
    : UpgradeableAreasPersistenceDeps(deps), _id(id), _record(_savegame.ActiveAreas.at(id)) {}

std::vector<AreaItemId> UpgradeableSingleAreaPersistence::ItemIds() const {
    std::vector<AreaItemId> ids;
    for (const auto& [number, item] : _record.Items) {
        ids.emplace_back(number, _id);
    }
    return ids;
}

UpgradeableAreaItemPersistence& UpgradeableSingleAreaPersistence::UpgradeableAreaItemPersistenceById(AreaItemId id) {
    if (const auto known = _items.find(id); known != _items.end()) return known->second;

    // A reference into the savegame, so the correction below reaches the record too. With a table
    // from 1 to 5, a stored 7 becomes 5 before the property is made from it.
    int& level = _record.Items.at(id.ItemId).CurrentLevel;
    const int nearest = std::clamp(level, _itemData.GetMinLevel(id), _itemData.GetMaxLevel(id));
    if (nearest != level) {
        _logger.Error("{0} has no level {1}; it goes on at level {2}", id, level, nearest);
        level = nearest;
    }
    return _items.try_emplace(id, id, rx::Persisted(level, _disposer)).first->second;
}

void UpgradeableSingleAreaPersistence::AddNewItem(AreaItemId id) {
    _record.Items.try_emplace(id.ItemId, _itemData.GetMinLevel(id));
}

std::vector<AreaId> UpgradeableAreasPersistence::UpgradeableAreaIds() const {
    return ToVector(std::views::keys(_savegame.ActiveAreas));
}

UpgradeableSingleAreaPersistence& UpgradeableAreasPersistence::UpgradeableAreaPersistenceById(AreaId id) {
    return _areas.try_emplace(id, static_cast<Deps&>(*this), id).first->second;
}

void UpgradeableAreasPersistence::AddNewArea(AreaId id) {
    if (_savegame.ActiveAreas.contains(id)) return;
    if (_savegame.InactiveAreas.contains(id)) return _savegame.InactiveAreas.MoveTo(_savegame.ActiveAreas, id);
    _savegame.ActiveAreas.try_emplace(id);
}

void UpgradeableAreasPersistence::RemoveArea(AreaId id) {
    Guard::IsTrue(_savegame.ActiveAreas.erase(id) > 0, "Upgradeable Area not contained in Persistence.", id);
}

void UpgradeableAreasPersistence::ResetCurrentUpgradeableAreasBecauseOfPrestigeIncrease() {
    for (const AreaId areaId : UpgradeableAreaIds()) {
        auto& items = _savegame.ActiveAreas.at(areaId).Items;
        // Goes over a copy of the numbers, because the loop erases from the map.
        for (const int number : ToVector(std::views::keys(items))) {
            const AreaItemId id(number, areaId);
            // FindItem comes first, as IsPremiumItem throws for an unknown item. The level owned
            // decides here, not the next one.
            const bool isKept = _itemData.FindItem(id) && _itemData.IsPremiumItem(id, items.at(number).CurrentLevel);
            if (!isKept) items.erase(number);
        }
        // With a cash item 1 and a premium item 2, item 1 is gone by now and the area is parked
        // with item 2.
        if (!items.empty()) _savegame.ActiveAreas.MoveTo(_savegame.InactiveAreas, areaId);
    }
    // Only areas that kept nothing are left here.
    _savegame.ActiveAreas.clear();
}

}  // namespace homeroom
