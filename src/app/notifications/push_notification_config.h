/*
 * Describes the notification config as read from JSON: the channel to send on and, for each listed
 * type, the text variants to choose from.
 */
#pragma once

#include <vector>

#include "app/notifications/local_push_notification.h"
#include "platform/json/fields.h"

namespace homeroom {

/// Two terms.
struct PushNotificationTextVariant {
    // A key that the factory has translated, not the words the player sees.
    std::string Title;
    std::string Text;
    JSON_FIELDS(Title, Text);
};

struct NotificationContent {
    PushNotificationType Type = PushNotificationType::Test;
    std::vector<PushNotificationTextVariant> TextVariants;
    JSON_FIELDS(Type, TextVariants);

    // The factory draws an index from this list, so an empty one would leave it nothing to pick.
    void Validate() const { json::Require(!TextVariants.empty(), "TextVariants must not be empty"); }
};

struct PushNotificationConfig {
    std::string ChannelId;
    std::string ChannelName;
    std::string ChannelDescription;
    // The lookup stops at the first entry of a type, so a second one is not reached by it.
    std::vector<NotificationContent> PushNotifications;
    JSON_FIELDS(ChannelId, ChannelName, ChannelDescription, PushNotifications);

    /// Throws `InvalidOperationException` for a type that is not listed.
    const NotificationContent& GetPushNotificationContentByType(PushNotificationType type) const;
};

}  // namespace homeroom
