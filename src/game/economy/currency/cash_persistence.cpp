/*
 * Keeps the cash balance of a school and accompanies each gain or expense with a statistics entry
 * and a sound. Setting the balance directly, as the cheat interface does, skips both.
 */
#include "game/economy/currency/cash_persistence.h"

#include <cmath>

#include "core/logging/guard.h"
#include "core/logging/logger.h"
#include "game/economy/currency/currency_savegame.h"
#include "game/economy/game_items/reward_item.h"
#include "game/school_day/statistics/statistics_persistence.h"
#include "ui/audio/sound_effect_service.h"

namespace homeroom {

CashPersistence::CashPersistence(Deps deps) : Deps(deps), _cash(rx::Persisted(_savegame.Cash, _disposer)) {}

void CashPersistence::AddCash(double amount) {
    // The balance moves by the floored amount but the statistics get the full one: 10.7 adds 10
    // here and 10.7 there. Flooring goes downwards, so -0.5 counts as -1.
    _cash.SetValue(_cash.Value() + std::floor(amount));
    _statisticsPersistence.AddCashEarnedLifetime(amount);
    _soundEffectService.Play(SoundEffectId::CashGain);
    if (amount < 0) _logger.Error("Added cash with a negative amount.");
}

void CashPersistence::AddCash(const RewardItem& item) {
    // The amount is a bare number, so the type must be checked before it is booked as cash.
    Guard::IsTrue(item.GameItemType == GameItemType::Cash, "item.GameItemType == GameItemType.Cash", item.GameItemType);
    AddCash(item.Amount);
}

void CashPersistence::DeductCash(double amount) {
    _cash.SetValue(_cash.Value() - std::floor(amount));
    _statisticsPersistence.AddCashSpentLifetime(amount);
    _soundEffectService.Play(SoundEffectId::CashSpent);
    if (amount < 0) _logger.Error("Deducted cash with a negative amount");
}

}  // namespace homeroom
