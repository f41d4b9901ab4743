#pragma once

#include <vector>

#include "game/economy/boosts/timed_boost.h"
#include "game/economy/game_items/game_item_model.h"
#include "platform/base/ordered_map.h"
#include "platform/json/fields.h"

namespace homeroom {

class IGameItemCollectionModel;

/// The sub-type of an item that raises all income for good.
enum class PermanentIncomeBoostType { Small = 1, Large = 2 };
ENUM_NAMES(PermanentIncomeBoostType, Small, Large);

struct PermanentIncomeBoostsEntity {
    PermanentIncomeBoostType IncomeBoostType = PermanentIncomeBoostType::Small;
    double Factor = 1;
    JSON_FIELDS(IncomeBoostType, Factor);
};

class PermanentIncomeBoostData {
public:
    explicit PermanentIncomeBoostData(const std::vector<PermanentIncomeBoostsEntity>& rows);

    double GetFactor(PermanentIncomeBoostType type) const { return _rows.at(type).Factor; }

private:
    OrderedMap<PermanentIncomeBoostType, PermanentIncomeBoostsEntity> _rows;
};

struct PermanentIncomeBoostGameItemModelDeps {
    const PermanentIncomeBoostData& _data;
};

class PermanentIncomeBoostGameItemModel final : public GameItemModel, private PermanentIncomeBoostGameItemModelDeps {
public:
    using Deps = PermanentIncomeBoostGameItemModelDeps;
    PermanentIncomeBoostGameItemModel(Deps deps, const GameItemPersistence& persistence, IDisposer& disposer)
        : GameItemModel(persistence, disposer), Deps(deps) {}

    double Factor() const { return _data.GetFactor(PermanentIncomeBoostType(SubType())); }
};

/// What the owned and enabled items add to the income, now and after every change: 0.25 for a factor of 1.25.
rx::Observable<double> ObservePermanentBonus(const IGameItemCollectionModel& items);

/// An item, as a member of the boost pool.
class PermanentBoostModel final : public ITimedBoostModel {
public:
    PermanentBoostModel(const PermanentIncomeBoostGameItemModel& item, IDisposer& disposer);

    DateTimeInterval BoostTimeInterval() const override { return {DateTime::MinValue(), DateTime::MaxValue()}; }
    double Factor() const override { return _item.Factor(); }
    /// The largest double while the item is owned.
    rx::ReadOnlyProperty<double> RemainingActiveTime() const override { return _remainingActiveTime; }
    rx::ReadOnlyProperty<bool> IsActive() const override { return _item.HasAny(); }

private:
    const PermanentIncomeBoostGameItemModel& _item;
    rx::ReadOnlyProperty<double> _remainingActiveTime;
};

}  // namespace homeroom
