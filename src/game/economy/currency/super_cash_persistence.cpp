/*
 * Keeps the gem balance, with statistics and a sound for every gain and expense. Gains of both
 * kinds meet in Add, and TryDeduct goes through DeductSuperCash, so the bookkeeping of each
 * direction stands in one place. Only the calls that carry a payload publish to analytics.
 */
#include "game/economy/currency/super_cash_persistence.h"

#include "app/analytics/analytics_bus.h"
#include "backend/event_hub/economy_transaction_payload.h"
#include "core/logging/guard.h"
#include "core/logging/logger.h"
#include "game/economy/currency/currency_savegame.h"
#include "game/economy/game_items/reward_item.h"
#include "game/school_day/statistics/statistics_persistence.h"
#include "ui/audio/sound_effect_service.h"

namespace homeroom {

// The base Deps is initialized before the member, so _savegame and _disposer are already usable
// here.
SuperCashPersistence::SuperCashPersistence(Deps deps)
    : Deps(deps), _superCash(rx::Persisted(_savegame.SuperCash, _disposer)) {}

rx::Observable<bool> SuperCashPersistence::CanBuy(const rx::Observable<double>& price) const {
    // Either side can change the answer, a new balance or a new price. DistinctUntilChanged then
    // keeps quiet while it stays the same: at a price of 50, going from 80 to 60 gems emits
    // nothing, going on to 40 emits false.
    return rx::CombineLatest(_superCash, price)
        .Select([](double gems, double cost) { return gems >= cost; })
        .DistinctUntilChanged();
}

rx::Observable<bool> SuperCashPersistence::CanBuy(double price) const {
    return CanBuy(rx::ReadOnlyProperty(price));
}

void SuperCashPersistence::AddSuperCash(double amount, const EconomyTransactionPayload& payload) {
    Add(amount);
    _analyticsBus.Publish(payload);
}

void SuperCashPersistence::AddSuperCash(const RewardItem& item) {
    Guard::IsTrue(item.GameItemType == GameItemType::Gems, "item.GameItemType == GameItemType.Gems", item.GameItemType);
    Add(item.Amount);
}

void SuperCashPersistence::DeductSuperCash(double amount, const EconomyTransactionPayload& payload) {
    _statisticsPersistence.AddSuperCashSpentLifetime(amount);
    _soundEffectService.Play(SoundEffectId::CashSpent);
    _superCash.SetValue(_superCash.Value() - amount);
    // Published after the balance has changed, so a subscriber that reads it gets the new amount.
    _analyticsBus.Publish(payload);
    if (amount < 0) _logger.Error("Deducted cash with a negative amount");
}

bool SuperCashPersistence::TryDeduct(double cost, const EconomyTransactionPayload& payload) {
    // A refusal leaves the balance, the statistics and the analytics untouched. The comparison is
    // strict, so a cost equal to the balance goes through and leaves 0.
    if (cost > _superCash.Value()) return false;
    DeductSuperCash(cost, payload);
    return true;
}

void SuperCashPersistence::Add(double amount) {
    _statisticsPersistence.AddSuperCashEarnedLifetime(amount);
    _soundEffectService.Play(SoundEffectId::CashGain);
    _superCash.SetValue(_superCash.Value() + amount);
    if (amount < 0) _logger.Error("Added cash with a negative amount.");
}

}  // namespace homeroom
