#pragma once

#include "game/areas/upgrades/upgradeable_area_item_data.h"
#include "platform/rx/property.h"

namespace homeroom {

class IAnalyticsBus;
class ICashPersistence;
class IEconomyTransactionPayloadFactory;
class IProgressionMilestonePayloadFactory;
class ISuperCashPersistence;
class IUpgradeableAreaSelectionModel;
class UpgradeableAreaItemPersistence;

/// A desk, a table or a bus, whose levels the player buys one by one.
class IUpgradeableAreaItemModel {
public:
    virtual ~IUpgradeableAreaItemModel() = default;

    virtual AreaItemId ItemId() const = 0;
    /// At 0 the item is not yet bought.
    virtual rx::ReadOnlyProperty<int> CurrentLevel() const = 0;
    virtual int MaxLevel() const = 0;
    virtual rx::ReadOnlyProperty<bool> IsMaxLevel() const = 0;
    virtual rx::ReadOnlyProperty<bool> IsAffordable() const = 0;
    virtual rx::ReadOnlyProperty<bool> IsUpgradeable() const = 0;
    virtual rx::ReadOnlyProperty<bool> IsUpgradeSelected() const = 0;
    /// Whether the next level costs gems.
    virtual bool IsPremiumItem() const = 0;
    virtual int ItemOrder() const = 0;
    /// Reports an error, and does nothing, unless the item is upgradeable.
    virtual void Upgrade() = 0;
    virtual const StatGains& GetStatGainsPerTick() const = 0;
    virtual bool InfluencesWholeRoom() const = 0;
};

struct UpgradeableAreaItemModelDeps {
    IUpgradeableAreaItemData& _itemData;
    ICashPersistence& _cashPersistence;
    ISuperCashPersistence& _superCashPersistence;
    IUpgradeableAreaSelectionModel& _selection;
    IEconomyTransactionPayloadFactory& _transactionPayloads;
    IProgressionMilestonePayloadFactory& _milestonePayloads;
    IAnalyticsBus& _analyticsBus;
};

class UpgradeableAreaItemModel final : public IUpgradeableAreaItemModel, private UpgradeableAreaItemModelDeps {
public:
    using Deps = UpgradeableAreaItemModelDeps;
    UpgradeableAreaItemModel(Deps deps, UpgradeableAreaItemPersistence& persistence, IDisposer& disposer);

    AreaItemId ItemId() const override { return _id; }
    rx::ReadOnlyProperty<int> CurrentLevel() const override;
    int MaxLevel() const override { return _itemData.GetMaxLevel(_id); }
    rx::ReadOnlyProperty<bool> IsMaxLevel() const override { return _isMaxLevel; }
    rx::ReadOnlyProperty<bool> IsAffordable() const override { return _isAffordable; }
    rx::ReadOnlyProperty<bool> IsUpgradeable() const override { return _isAffordable; }
    rx::ReadOnlyProperty<bool> IsUpgradeSelected() const override { return _isUpgradeSelected; }
    bool IsPremiumItem() const override;
    int ItemOrder() const override { return _itemData.GetItemOrder(_id); }
    void Upgrade() override;
    const StatGains& GetStatGainsPerTick() const override;
    bool InfluencesWholeRoom() const override;

private:
    AreaItemId _id;
    UpgradeableAreaItemPersistence& _persistence;
    rx::ReadOnlyProperty<bool> _isMaxLevel;
    /// False at the highest level, so it also tells whether the item is upgradeable.
    rx::ReadOnlyProperty<bool> _isAffordable;
    rx::ReadOnlyProperty<bool> _isUpgradeSelected;
};

}  // namespace homeroom
