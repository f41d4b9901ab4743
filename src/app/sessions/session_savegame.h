/*
 * Holds the session times and day count that the session service keeps within the savegame.
 */
#pragma once

#include <cstdint>

#include "platform/json/fields.h"

namespace homeroom {

/// Timestamps are ticks of the UTC clock.
struct SessionSavegame {
    int64_t SessionStartTimestampTicks = 0;
    int64_t SessionEndTimestampTicks = 0;
    int64_t OverallPlayTimeTicks = 0;
    // Grows during play, stopping at the int64 maximum; a new session moves it to
    // `LastSessionTimeTicks` and restarts it from 0.
    int64_t SessionTimeCountedTicks = 0;
    int64_t LastSessionTimeTicks = 0;
    int UniqueDaysPlayed = 0;
    JSON_FIELDS(SessionStartTimestampTicks, SessionEndTimestampTicks, OverallPlayTimeTicks, SessionTimeCountedTicks,
                LastSessionTimeTicks, UniqueDaysPlayed);
};

}  // namespace homeroom
