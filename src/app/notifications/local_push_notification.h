#pragma once

#include <string>

#include "platform/base/enum_names.h"
#include "platform/time/time.h"

namespace homeroom {

enum class PushNotificationType { Test = 0, Day1 = 100, IdleCash = 200, Construction = 300, DailyRewards = 500 };
ENUM_NAMES(PushNotificationType, Test, Day1, IdleCash, Construction, DailyRewards);

struct LocalPushNotification {
    PushNotificationType Type = PushNotificationType::Test;
    /// Title and text are already translated.
    std::string Title;
    std::string Text;
    /// Local time.
    DateTime FireTime;
    /// Comes back when the player opens the game from the notification.
    std::string IntentData;
};

}  // namespace homeroom
