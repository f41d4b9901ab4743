#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/areas/ids/area_item_id.h"
#include "game/areas/upgrades/area_item_visual_type.h"
#include "game/characters/stats/student_stat_kind.h"

namespace homeroom {

using StatGains = std::map<StudentStatKind, float>;

struct UpgradeableAreaItemLevelDataObject {
    int Level = 0;
    /// Of buying this level, before the prestige multiplier.
    double Cost = 0;
    StatGains StatGainPerTick;
    /// The gains reach every student of the area, not only the one who uses the item.
    bool InfluencesWholeRoom = false;
    /// Bought with gems.
    bool IsPremium = false;
    std::string NameLocaKey;
    std::string DescriptionLocaKey;
};

struct UpgradeableAreaItemDataObject {
    homeroom::AreaItemId AreaItemId;
    homeroom::AreaItemVisualType AreaItemVisualType{};
    std::map<int, UpgradeableAreaItemLevelDataObject> Levels;
    int ItemOrder = 0;
};

/// The levels of every item of both schools, with prices for the current prestige level.
/// A level that an item lacks is logged, and read as the nearest one that it has.
class IUpgradeableAreaItemData {
public:
    virtual ~IUpgradeableAreaItemData() = default;

    /// Null for an unknown item, for which every other lookup throws `KeyNotFoundException`.
    virtual const UpgradeableAreaItemDataObject* FindItem(AreaItemId id) const = 0;
    /// In table order.
    virtual const std::vector<AreaItemId>& GetItemsByArea(AreaId id) const = 0;
    virtual double GetCost(AreaItemId id, int level) const = 0;

    int GetMinLevel(AreaItemId id) const;
    int GetMaxLevel(AreaItemId id) const;
    int GetItemOrder(AreaItemId id) const;
    AreaItemVisualType GetTypeByAreaItemId(AreaItemId id) const;
    const StatGains& GetStatGainValuesPerTick(AreaItemId id, int level) const;
    float GetStatGainValuePerTick(AreaItemId id, StudentStatKind kind, int level) const;
    bool InfluencesWholeRoom(AreaItemId id, int level) const;
    bool IsPremiumItem(AreaItemId id, int level) const;
    const std::string& GetNameLocaKey(AreaItemId id, int level) const;
    /// Of the area's first item of that kind. Throws `ArgumentOutOfRangeException` if it has none.
    const std::string& GetNameLocaKey(AreaItemVisualType type, AreaId areaId) const;
    const std::string& GetDescriptionLocaKey(AreaItemId id, int level) const;

protected:
    const UpgradeableAreaItemDataObject& Item(AreaItemId id) const;
    const UpgradeableAreaItemLevelDataObject& Level(AreaItemId id, int level) const;
};

/// The same with the prices as the tables give them. The importers fill it when the game starts.
class IUpgradeableAreaItemDataRaw : public IUpgradeableAreaItemData {
public:
    /// An item that is there already is reported and stays as it was.
    virtual void AddItemData(UpgradeableAreaItemDataObject item) = 0;
    void AddItemDataRange(std::vector<UpgradeableAreaItemDataObject> items);
};

class UpgradeableAreaItemData final : public IUpgradeableAreaItemDataRaw {
public:
    const UpgradeableAreaItemDataObject* FindItem(AreaItemId id) const override;
    const std::vector<AreaItemId>& GetItemsByArea(AreaId id) const override;
    double GetCost(AreaItemId id, int level) const override;
    void AddItemData(UpgradeableAreaItemDataObject item) override;

private:
    std::unordered_map<AreaItemId, UpgradeableAreaItemDataObject> _items;
    std::unordered_map<AreaId, std::vector<AreaItemId>> _idsByArea;
};

}  // namespace homeroom
