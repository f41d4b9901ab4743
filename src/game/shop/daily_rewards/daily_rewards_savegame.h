#pragma once

#include "core/values/serializable_timestamp.h"
#include "platform/json/fields.h"

namespace homeroom {

struct DailyRewardsSavegame {
    /// The day whose reward is claimed next.
    int CurrentDay = 1;
    /// A local time.
    SerializableTimestamp LastCollectedTimeStamp;
    JSON_FIELDS(CurrentDay, LastCollectedTimeStamp);
};

}  // namespace homeroom
