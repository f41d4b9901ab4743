/*
 * Looks up the content of a notification type in the config's list, where the first match wins and
 * a missing type throws.
 */
#include "app/notifications/push_notification_config.h"

#include <algorithm>

namespace homeroom {

const NotificationContent& PushNotificationConfig::GetPushNotificationContentByType(PushNotificationType type) const {
    const auto found = std::ranges::find(PushNotifications, type, &NotificationContent::Type);
    if (found == PushNotifications.end()) throw InvalidOperationException("No notification of type " + ToString(type));
    return *found;
}

}  // namespace homeroom
