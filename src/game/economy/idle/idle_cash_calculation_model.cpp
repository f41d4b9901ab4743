/*
 * Prices a time away by cutting it into slices and adding up rate times seconds times boost
 * factor. The rate is read once, so it is the same for the whole absence.
 */
#include "game/economy/idle/idle_cash_calculation_model.h"

#include <cmath>

#include "game/economy/boosts/boost_interval_helper.h"
#include "game/economy/boosts/boost_pool.h"
#include "game/economy/boosts/permanent_boost.h"
#include "game/economy/idle/idle_cash_per_second_provider.h"

namespace homeroom {

double IdleCashCalculationModel::CalculateRewards(const DateTimeInterval& away) const {
    // The permanent boosts are part of the rate.
    auto boosts = _boostPool.GetAllBoosts();
    std::erase_if(boosts, [](const auto* boost) { return dynamic_cast<const PermanentBoostModel*>(boost) != nullptr; });

    const double rate = _idleCashPerSecondProvider.IdleCashPerSecond().Value();
    double cash = 0;
    for (const auto& slice : BoostIntervalHelper::GetIdleCashBoostIntervals(boosts, away)) {
        const double factor = BoostIntervalHelper::GetBoostFactor(boosts, slice);
        // Rounded down after each slice, so the total stays whole throughout. At a rate of 1.5, 3
        // seconds at factor 1 give 4, and 3 more at factor 3 give 17, not the 18 of a single
        // rounding at the end.
        cash = std::floor(cash + rate * slice.Duration().TotalSeconds() * factor);
    }
    return cash;
}

}  // namespace homeroom
