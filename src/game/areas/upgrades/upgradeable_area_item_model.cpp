/*
 * Sells one area item level by level and tells observers whether the next level can be had. The
 * level lives in the persistence object and the prices in the item data, so the constructor only
 * derives flags that follow the level, the balance and the selection. Upgrade checks these flags,
 * raises the level, charges cash or gems and then publishes the milestone.
 */
#include "game/areas/upgrades/upgradeable_area_item_model.h"

#include "app/analytics/analytics_bus.h"
#include "app/analytics/economy_transaction_payload_factory.h"
#include "app/analytics/progression_milestone_payload_factory.h"
#include "core/logging/guard.h"
#include "game/areas/upgrades/upgradeable_area_selection_model.h"
#include "game/areas/upgrades/upgradeable_areas_persistence.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/economy/currency/super_cash_persistence.h"

namespace homeroom {

UpgradeableAreaItemModel::UpgradeableAreaItemModel(Deps deps, UpgradeableAreaItemPersistence& persistence,
                                                   IDisposer& disposer)
    : Deps(deps), _id(persistence.Id()), _persistence(persistence) {
    _isMaxLevel = CurrentLevel().Select([this](int level) { return level >= MaxLevel(); }).ToReadOnlyProperty(disposer);

    const auto balance = IsPremiumItem() ? _superCashPersistence.SuperCash() : _cashPersistence.Cash();
    _isAffordable = rx::CombineLatest(CurrentLevel(), balance)
                        .Select([this](int level, double amount) {
                            // The first test keeps GetCost from being asked for a level past the
                            // highest: at level 5 of 5, level 6 is not looked up.
                            return level < MaxLevel() && amount >= _itemData.GetCost(_id, level + 1);
                        })
                        .ToReadOnlyProperty(disposer);

    _isUpgradeSelected = _selection.SelectedItem()
                             .Select([this](const IUpgradeableAreaItemModel* item) { return item == this; })
                             .ToReadOnlyProperty(disposer);
}

rx::ReadOnlyProperty<int> UpgradeableAreaItemModel::CurrentLevel() const {
    return _persistence.CurrentLevel();
}

bool UpgradeableAreaItemModel::IsPremiumItem() const {
    // The next level decides the currency. At the highest level there is none, so that level
    // itself is read: at 5 of 5, min(6, 5) gives 5.
    return _itemData.IsPremiumItem(_id, std::min(CurrentLevel().Value() + 1, MaxLevel()));
}

void UpgradeableAreaItemModel::Upgrade() {
    const int nextLevel = CurrentLevel().Value() + 1;
    if (!Guard::IsTrue(nextLevel <= MaxLevel(), "Failed: CurrentLevel.Value < MaxLevel", _id)) return;
    if (!Guard::IsTrue(_isAffordable.Value(), "Failed: IsAffordable.Value", _id)) return;

    const double cost = _itemData.GetCost(_id, nextLevel);
    // Read before the level rises, because IsPremiumItem looks one level ahead: going from 2 to 3,
    // it would afterwards answer for level 4.
    const bool isPremium = IsPremiumItem();
    _persistence.IncreaseLevel(1);
    if (isPremium) {
        _superCashPersistence.DeductSuperCash(cost, _transactionPayloads.PremiumItemBought(cost, _id, 1));
    } else {
        _cashPersistence.DeductCash(cost);
    }
    _analyticsBus.Publish(_milestonePayloads.CreateUpgradableItemProgress(_id, nextLevel));
}

const StatGains& UpgradeableAreaItemModel::GetStatGainsPerTick() const {
    return _itemData.GetStatGainValuesPerTick(_id, CurrentLevel().Value());
}

bool UpgradeableAreaItemModel::InfluencesWholeRoom() const {
    return _itemData.InfluencesWholeRoom(_id, CurrentLevel().Value());
}

}  // namespace homeroom
