/*
 * Answers questions about the configured items and their levels. The getters go through Item or
 * Level, which treat gaps differently: an unknown item throws, while an unknown level is reported
 * and replaced by a neighbouring one. Items enter through AddItemData, which also keeps a list of
 * ids per area in the order they were added.
 */
#include "game/areas/upgrades/upgradeable_area_item_data.h"

#include "core/logging/guard.h"

namespace homeroom {

// Levels is sorted by level, so the first key is the lowest and the last the highest. Both getters
// need an item with at least one level.
int IUpgradeableAreaItemData::GetMinLevel(AreaItemId id) const {
    return Item(id).Levels.begin()->first;
}

int IUpgradeableAreaItemData::GetMaxLevel(AreaItemId id) const {
    return Item(id).Levels.rbegin()->first;
}

int IUpgradeableAreaItemData::GetItemOrder(AreaItemId id) const {
    return Item(id).ItemOrder;
}

AreaItemVisualType IUpgradeableAreaItemData::GetTypeByAreaItemId(AreaItemId id) const {
    return Item(id).AreaItemVisualType;
}

const StatGains& IUpgradeableAreaItemData::GetStatGainValuesPerTick(AreaItemId id, int level) const {
    return Level(id, level).StatGainPerTick;
}

// A kind the level does not list counts as a gain of 0, not as an error.
float IUpgradeableAreaItemData::GetStatGainValuePerTick(AreaItemId id, StudentStatKind kind, int level) const {
    const StatGains& gains = GetStatGainValuesPerTick(id, level);
    const auto gain = gains.find(kind);
    return gain == gains.end() ? 0 : gain->second;
}

bool IUpgradeableAreaItemData::InfluencesWholeRoom(AreaItemId id, int level) const {
    return Level(id, level).InfluencesWholeRoom;
}

bool IUpgradeableAreaItemData::IsPremiumItem(AreaItemId id, int level) const {
    return Level(id, level).IsPremium;
}

const std::string& IUpgradeableAreaItemData::GetNameLocaKey(AreaItemId id, int level) const {
    return Level(id, level).NameLocaKey;
}

// Picks the first item of that type in the order the area's items were added, and uses the name of
// its lowest level. It throws if the area has no such item.
const std::string& IUpgradeableAreaItemData::GetNameLocaKey(AreaItemVisualType type, AreaId areaId) const {
    for (const AreaItemId id : GetItemsByArea(areaId)) {
        if (GetTypeByAreaItemId(id) == type) return GetNameLocaKey(id, GetMinLevel(id));
    }
    throw ArgumentOutOfRangeException(text::Format("Not found {0} area {1}", type, areaId));
}

const std::string& IUpgradeableAreaItemData::GetDescriptionLocaKey(AreaItemId id, int level) const {
    return Level(id, level).DescriptionLocaKey;
}

const UpgradeableAreaItemDataObject& IUpgradeableAreaItemData::Item(AreaItemId id) const {
    const auto* item = FindItem(id);
    // The guard only reports, so the throw is what keeps the null pointer from being dereferenced.
    if (!Guard::IsTrue(item, "_upgradeableAreaItemDataObjects.ContainsKey(id)", id)) {
        throw KeyNotFoundException(id.ToString());
    }
    return *item;
}

const UpgradeableAreaItemLevelDataObject& IUpgradeableAreaItemData::Level(AreaItemId id, int level) const {
    const auto& levels = Item(id).Levels;
    // Finds the first level not below the requested one, or the last if there is none. With levels
    // 1, 2 and 5, asking for 3 gives 5, 9 gives 5 and 0 gives 1. The guard reports each such
    // mismatch, but the data found is still returned.
    auto found = levels.lower_bound(level);
    if (found == levels.end()) --found;
    Guard::IsTrue(found->first == level, "_upgradeableAreaItemDataObjects[id].Levels.ContainsKey(level)", level);
    return found->second;
}

void IUpgradeableAreaItemDataRaw::AddItemDataRange(std::vector<UpgradeableAreaItemDataObject> items) {
    for (auto& item : items) {
        AddItemData(std::move(item));
    }
}

// Returns null for an unknown id and leaves the reaction to the caller; Item turns it into an
// exception.
const UpgradeableAreaItemDataObject* UpgradeableAreaItemData::FindItem(AreaItemId id) const {
    const auto item = _items.find(id);
    return item == _items.end() ? nullptr : &item->second;
}

const std::vector<AreaItemId>& UpgradeableAreaItemData::GetItemsByArea(AreaId id) const {
    // Static, so the returned reference stays valid for an area without items.
    static const std::vector<AreaItemId> none;
    const auto ids = _idsByArea.find(id);
    return ids == _idsByArea.end() ? none : ids->second;
}

double UpgradeableAreaItemData::GetCost(AreaItemId id, int level) const {
    return Level(id, level).Cost;
}

void UpgradeableAreaItemData::AddItemData(UpgradeableAreaItemDataObject item) {
    // Copied out because the item is moved into the map before the id is used for the area's list.
    const AreaItemId id = item.AreaItemId;
    // The first entry for an id wins. A duplicate is reported and dropped before either container
    // changes, so the area's list never names an item twice.
    if (!Guard::IsFalse(_items.contains(id), "_upgradeableAreaItemDataObjects.ContainsKey(id): ", id)) return;
    _items.emplace(id, std::move(item));
    _idsByArea[id.AreaId].push_back(id);
}

}  // namespace homeroom
