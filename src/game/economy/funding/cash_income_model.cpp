/*
 * Watches consecutive clock values and, when the hour moves on, credits the boosted funding and
 * then announces it.
 */
#include "game/economy/funding/cash_income_model.h"

#include <cmath>

#include "game/economy/boosts/boost_pool.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/economy/funding/funding_model.h"
#include "game/school_day/clock/game_time_model.h"

namespace homeroom {
namespace {

// The date check catches midnight, where the hour falls from 23 to 0.
bool ReachesNewHour(const rx::Pair<DateTime>& step) {
    return step.Previous.Hour() < step.Current.Hour() || step.Previous.Date() < step.Current.Date();
}

}  // namespace

void CashIncomeModel::Initialize() {
    _gameTimeProvider.CurrentTime().Pairwise().Where(ReachesNewHour).Subscribe([this] { Pay(); }).AddTo(_disposer);
}

void CashIncomeModel::Pay() {
    const double factor = _boostInformationProvider.BoostFactor().Value();
    const double cash = _fundingModel.CurrentFundings().Value() * factor;
    _cashPersistence.AddCash(cash);
    // The balance gets the exact sum and listeners a whole one: 25 * 1.5 credits 37.5 and
    // announces 37.
    _incomePaid.OnNext({std::floor(cash), factor});
}

}  // namespace homeroom
