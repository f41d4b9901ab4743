/*
 * Splits idle time at the points where boosts begin or end, and gives the factor for one such
 * slice. No boost begins or ends inside a slice, so a single factor holds throughout it.
 */
#include "game/economy/boosts/boost_interval_helper.h"

namespace homeroom::BoostIntervalHelper {

std::vector<DateTimeInterval> GetIdleCashBoostIntervals(std::span<const ITimedBoost* const> boosts,
                                                        const DateTimeInterval& outer) {
    std::vector points{outer.FromTimestamp(), outer.ToTimestamp()};
    for (const auto* boost : boosts) {
        const auto interval = boost->BoostTimeInterval();
        for (const auto point : {interval.FromTimestamp(), interval.ToTimestamp()}) {
            // With an outer interval from 0 to 100 and a boost from 20 to 60, the slices are 0 to
            // 20, 20 to 60 and 60 to 100. Ends that lie outside cut nothing.
            if (outer.ContainsTimeStamp(point)) points.push_back(point);
        }
    }
    std::sort(points.begin(), points.end());

    std::vector<DateTimeInterval> slices;
    // Boosts that begin together leave equal points, which give a slice of zero length.
    for (size_t i = 1; i < points.size(); ++i) {
        slices.emplace_back(points[i - 1], points[i]);
    }
    return slices;
}

double GetBoostFactor(std::span<const ITimedBoost* const> boosts, const DateTimeInterval& slice) {
    double sum = 0;
    double product = 1;
    for (const auto* boost : boosts) {
        if (!slice.Overlaps(boost->BoostTimeInterval())) continue;
        if (boost->Type() == BoostType::Additive) {
            sum += boost->Factor();
        } else {
            product *= boost->Factor();
        }
    }
    // Without an additive boost the sum is 0 and counts as 1. Additive 2 and 3 with a multiplier
    // of 2 make 10.
    return std::max(1.0, sum) * product;
}

}  // namespace homeroom::BoostIntervalHelper
