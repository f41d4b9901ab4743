#pragma once

#include <map>
#include <vector>

#include "game/areas/ids/area_item_id.h"
#include "platform/rx/property.h"

namespace homeroom {

class IMVPLogger;
class IUpgradeableAreaItemData;
struct UpgradeableAreasSavegame;
struct UpgradeableSingleAreaSavegame;

class UpgradeableAreaItemPersistence {
public:
    UpgradeableAreaItemPersistence(AreaItemId id, rx::Property<int> level) : _id(id), _currentLevel(std::move(level)) {}

    AreaItemId Id() const { return _id; }
    rx::ReadOnlyProperty<int> CurrentLevel() const { return _currentLevel; }
    void IncreaseLevel(int amount);

private:
    AreaItemId _id;
    rx::Property<int> _currentLevel;
};

struct UpgradeableAreasPersistenceDeps {
    UpgradeableAreasSavegame& _savegame;
    IUpgradeableAreaItemData& _itemData;
    IDisposer& _disposer;
    IMVPLogger& _logger;
};

class UpgradeableSingleAreaPersistence : private UpgradeableAreasPersistenceDeps {
public:
    UpgradeableSingleAreaPersistence(UpgradeableAreasPersistenceDeps deps, AreaId id);

    AreaId Id() const { return _id; }
    std::vector<AreaItemId> ItemIds() const;
    /// The item needs a record. A stored level that the table lacks is logged and moved into the table's range.
    UpgradeableAreaItemPersistence& UpgradeableAreaItemPersistenceById(AreaItemId id);
    /// Gives the item a record at its lowest level, unless it has one.
    void AddNewItem(AreaItemId id);

private:
    AreaId _id;
    UpgradeableSingleAreaSavegame& _record;
    std::map<AreaItemId, UpgradeableAreaItemPersistence> _items;
};

/// The item levels of the current school.
class IUpgradeableAreasPersistence {
public:
    virtual ~IUpgradeableAreasPersistence() = default;

    virtual std::vector<AreaId> UpgradeableAreaIds() const = 0;
    /// The area needs an active record.
    virtual UpgradeableSingleAreaPersistence& UpgradeableAreaPersistenceById(AreaId id) = 0;
    /// Gives the area an active record, unless it has one: the one that a prestige has parked, or else an empty one.
    virtual void AddNewArea(AreaId id) = 0;
    virtual void RemoveArea(AreaId id) = 0;
    /// Drops every item that was bought with cash, and parks the areas that have others.
    virtual void ResetCurrentUpgradeableAreasBecauseOfPrestigeIncrease() = 0;
};

class UpgradeableAreasPersistence final : public IUpgradeableAreasPersistence, private UpgradeableAreasPersistenceDeps {
public:
    using Deps = UpgradeableAreasPersistenceDeps;
    explicit UpgradeableAreasPersistence(Deps deps) : Deps(deps) {}

    std::vector<AreaId> UpgradeableAreaIds() const override;
    UpgradeableSingleAreaPersistence& UpgradeableAreaPersistenceById(AreaId id) override;
    void AddNewArea(AreaId id) override;
    void RemoveArea(AreaId id) override;
    void ResetCurrentUpgradeableAreasBecauseOfPrestigeIncrease() override;

private:
    std::map<AreaId, UpgradeableSingleAreaPersistence> _areas;
};

}  // namespace homeroom
