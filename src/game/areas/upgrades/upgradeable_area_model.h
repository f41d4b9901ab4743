/*
 * Gives access to the built areas: the pool holds one area model per id, and an area model holds
 * its items and a progress derived from their levels. Create has to come before
 * UpgradeableAreaById for the same area. What an area model subscribes to is tied to the disposer
 * that it receives, so its reactions end with that scope.
 */
#pragma once

#include "game/areas/upgrades/upgradeable_area_item_model.h"
#include "platform/di/deps.h"
#include "repositories/managed_repository.h"

namespace homeroom {

class IEngineAnalytics;
class ISessionService;
class IUpgradeableAreasPersistence;

/// The items of one built area.
class IUpgradeableAreaModel {
public:
    virtual ~IUpgradeableAreaModel() = default;

    virtual AreaId Id() const = 0;
    /// The share of all levels that has been bought, from 0 to 1.
    virtual rx::ReadOnlyProperty<float> Progress() const = 0;
    /// In table order. They never change.
    virtual const std::vector<IUpgradeableAreaItemModel*>& Items() const = 0;

    /// Null if the area has no such item.
    IUpgradeableAreaItemModel* ItemById(AreaItemId id) const;
};

struct UpgradeableAreaModelDeps {
    IUpgradeableAreasPersistence& _persistence;
    IUpgradeableAreaItemData& _itemData;
    IEngineAnalytics& _engineAnalytics;
    ISessionService& _sessionService;
    di::Factory<UpgradeableAreaItemModel, UpgradeableAreaItemPersistence&, IDisposer&> _itemFactory;
};

class UpgradeableAreaModel final : public IUpgradeableAreaModel, private UpgradeableAreaModelDeps {
public:
    using Deps = UpgradeableAreaModelDeps;
    // Adds the missing records of the area and its items, so building a model can change the
    // savegame.
    UpgradeableAreaModel(Deps deps, AreaId id, IDisposer& disposer);

    AreaId Id() const override { return _id; }
    rx::ReadOnlyProperty<float> Progress() const override { return _progress; }
    const std::vector<IUpgradeableAreaItemModel*>& Items() const override { return _items; }

private:
    void UpdateProgress();
    // Called last in the constructor, after the level subscriptions are in place.
    void ReportCompletion(IDisposer& disposer);

    AreaId _id;
    // Filled in the constructor alone. Plain pointers, which do not own the items.
    std::vector<IUpgradeableAreaItemModel*> _items;
    // Written only by UpdateProgress, from the levels of all items.
    rx::Property<float> _progress;
};

class IUpgradeableAreaModelPool {
public:
    virtual ~IUpgradeableAreaModelPool() = default;

    virtual bool Contains(AreaId id) const = 0;
    // An area that is there already is reported, and its existing model returned.
    virtual IUpgradeableAreaModel& Create(AreaId id) = 0;
    /// Throws `ArgumentOutOfRangeException` for an area that is not built.
    virtual IUpgradeableAreaModel& UpgradeableAreaById(AreaId id) const = 0;
    virtual const rx::ReadOnlyCollection<std::shared_ptr<IUpgradeableAreaModel>>& UpgradeableAreas() const = 0;
};

struct UpgradeableAreaModelPoolDeps {
    // Handed to the repository of models, whose creation callback gets a disposer for the area.
    IDisposerRepository<AreaId>& _areaScopes;
    di::Factory<UpgradeableAreaModel, AreaId, IDisposer&> _factory;
};

class UpgradeableAreaModelPool final : public IUpgradeableAreaModelPool, private UpgradeableAreaModelPoolDeps {
public:
    using Deps = UpgradeableAreaModelPoolDeps;
    explicit UpgradeableAreaModelPool(Deps deps);

    bool Contains(AreaId id) const override;
    IUpgradeableAreaModel& Create(AreaId id) override;
    IUpgradeableAreaModel& UpgradeableAreaById(AreaId id) const override;
    const rx::ReadOnlyCollection<std::shared_ptr<IUpgradeableAreaModel>>& UpgradeableAreas() const override;

private:
    ManagedRepository<AreaId, IUpgradeableAreaModel> _models;
};

}  // namespace homeroom
