#pragma once

#include <cstdint>

#include "core/values/serializable_timestamp.h"
#include "platform/json/fields.h"

namespace homeroom {

/// What one school has earned while the player was away.
struct IdleSavegame {
    /// Accepted and not yet paid out.
    int64_t OfflineSeconds = 0;
    double UnclaimedFunding = 0;
    /// The last full save or payout.
    SerializableTimestamp LastIdleCollectedTimeStamp;
    JSON_FIELDS(OfflineSeconds, UnclaimedFunding, LastIdleCollectedTimeStamp);
};

}  // namespace homeroom
