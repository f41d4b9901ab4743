#pragma once

#include <span>
#include <vector>

#include "game/economy/boosts/timed_boost.h"

/// Cuts time away into slices that have one factor each.
namespace homeroom::BoostIntervalHelper {

/// `outer`, cut wherever a boost begins or ends.
std::vector<DateTimeInterval> GetIdleCashBoostIntervals(std::span<const ITimedBoost* const> boosts,
                                                        const DateTimeInterval& outer);

/// Whole factors add up here: 2 and 3 make 5, where the hourly income gets 4.
double GetBoostFactor(std::span<const ITimedBoost* const> boosts, const DateTimeInterval& slice);

}  // namespace homeroom::BoostIntervalHelper
