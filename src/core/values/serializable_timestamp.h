#pragma once

#include <cstdint>

#include "platform/json/fields.h"
#include "platform/time/time.h"

namespace homeroom {

/// A point in time as savegames hold it: only its ticks. It comes back labelled UTC, whatever clock it was read from.
struct SerializableTimestamp {
    int64_t Serialized = 0;
    JSON_FIELDS(Serialized);

    DateTime Time() const { return DateTime::FromTicks(Serialized, DateTimeKind::Utc); }
    void SetTime(DateTime time) { Serialized = time.Ticks(); }
};

}  // namespace homeroom
