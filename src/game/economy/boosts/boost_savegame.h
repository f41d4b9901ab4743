#pragma once

#include <cstdint>
#include <deque>

#include "core/values/serializable_timestamp.h"
#include "platform/json/fields.h"

namespace homeroom {

/// One timed income boost.
struct BoostSavegame {
    SerializableTimestamp StartTimestamp;
    /// Seconds from the start to the end.
    int64_t ActiveTime = 0;
    double Factor = 0;
    JSON_FIELDS(StartTimestamp, ActiveTime, Factor);
};

/// A school's advert boost.
struct AdBoostSavegame : BoostSavegame {};

/// The boosts bought with gems: at most one per factor, in the order of their first purchase.
struct BoostPoolSavegame {
    std::deque<BoostSavegame> BoostSavegames;
    JSON_FIELDS(BoostSavegames);
};

}  // namespace homeroom
