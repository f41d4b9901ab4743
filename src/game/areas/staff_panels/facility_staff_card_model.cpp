/*
 * Presents one staff member from the facilities config as something to buy, before and after the
 * hire. Until a record with its id exists in the repository, the model shows level 1 and not
 * hired; from then on it follows that record. Cost and affordability are derived from level,
 * balance and hire state. Upgrade only pays and changes the record, and the model's own properties
 * follow through the subscriptions.
 */
#include "game/areas/staff_panels/facility_staff_card_model.h"

#include "app/analytics/economy_transaction_payload_factory.h"
#include "core/logging/guard.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/characters/facility_staff/facility_staff_persistence.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/economy/currency/super_cash_persistence.h"
#include "game/school_day/progress/prestige_cost_model.h"

namespace homeroom {

FacilityStaffCardModel::FacilityStaffCardModel(Deps deps, Guid id, IDisposer& disposer)
    : Deps(deps), _config(_facilitiesConfig.FacilityStaffConfig(id)) {
    _staff.Elements()
        .ObserveCountChanged(true)
        .Where([this, id] { return _staff.Contains(id); })
        .Take(1)
        .Subscribe([this, &disposer] { FollowRecord(disposer); })
        .AddTo(disposer);

    const auto wallet = _config.IsPremium ? _superCashPersistence.SuperCash() : _cashPersistence.Cash();
    rx::CombineLatest(_level, wallet, _isHired)
        .Subscribe([this](int level, double balance, bool isHired) {
            // The cost must be set first, because the next line compares the balance with it.
            _cost.SetValue(GetCost(level, isHired));
            _canBuy.SetValue(balance >= _cost.Value());
        })
        .AddTo(disposer);
}

bool FacilityStaffCardModel::IsPremium() const {
    return _config.IsPremium;
}

float FacilityStaffCardModel::ActionDuration() const {
    return _config.ActionDuration(_level.Value());
}

int FacilityStaffCardModel::VisualVariant() const {
    return _config.VisualVariant;
}

void FacilityStaffCardModel::Upgrade() {
    if (!Guard::IsTrue(_canBuy.Value() && !_isMaxLevel.Value(), "_canBuy.Value", _config.Id)) return;
    // Read before the record is created: creation makes FollowRecord set _isHired, and a fresh
    // hire would then also gain a level.
    const bool wasHired = _isHired.Value();
    // Pays before the record changes, since a new level or hire state replaces _cost with the next
    // price.
    Pay();
    IFacilityStaffPersistence& record = _staff.ByIdOrCreate(_config.Id);
    if (wasHired) {
        record.Level().SetValue(record.Level().Value() + 1);
    } else {
        record.IsPremium().SetValue(_config.IsPremium);
    }
}

void FacilityStaffCardModel::FollowRecord(IDisposer& disposer) {
    const IFacilityStaffPersistence& record = _staff.ByIdOrCreate(_config.Id);
    _name = record.Name();
    record.Level()
        .Subscribe([this](int level) {
            _level.SetValue(level);
            _isMaxLevel.SetValue(level >= _config.MaxLevel());
        })
        .AddTo(disposer);
    // Comes last, so that whoever reacts to the hire finds name and level already in place.
    _isHired.SetValue(true);
}

double FacilityStaffCardModel::GetCost(int level, bool isHired) const {
    // With a highest level of 5, a vacant post costs level 1, staff at level 3 cost level 4, and
    // at level 5 the cost stays that of level 5.
    const double base = _config.CostForLevel(isHired ? std::min(level + 1, _config.MaxLevel()) : 1);
    // Only cash prices grow with prestige; premium prices are taken as configured.
    return _config.IsPremium ? base : base * _prestigeCosts.CostMultiplier();
}

void FacilityStaffCardModel::Pay() {
    const double cost = _cost.Value();
    if (_config.IsPremium) {
        _superCashPersistence.DeductSuperCash(cost, _transactionPayloads.PremiumFacilityStaffHired(cost, _config.Id));
    } else {
        _cashPersistence.DeductCash(cost);
    }
}

}  // namespace homeroom
