/*
 * Keeps the last notification of each type in a list in memory and mirrors that list as JSON in
 * the player prefs. The constructor loads it, registering and clearing change it and write it back
 * whole, and the getters answer from memory. Types are compared by name, since the entries hold
 * them as text.
 */
#include "app/notifications/local_push_notification_persistence.h"

#include "app/preferences/player_prefs.h"
#include "platform/base/info_log.h"
#include "platform/json/mapping.h"

namespace homeroom {

LocalPushNotificationPersistence::LocalPushNotificationPersistence(Deps deps) : Deps(deps) {
    const std::string cache = _playerPrefs.PushNotificationCache();
    if (cache.empty()) return;

    try {
        // The list is assigned only after the whole text has been read, so a format error leaves
        // it empty rather than half filled. Unknown keys do not count as an error.
        _scheduled = json::Deserialize<decltype(_scheduled)>(cache, {.IgnoreUnknownKeys = true});
    } catch (const FormatException& error) {
        info_log::Write("Dropped the notification cache: " + error.Message());
    }
}

void LocalPushNotificationPersistence::RegisterNotification(const LocalPushNotification& notification, std::string id) {
    // Keeps one entry for each type; Find would otherwise stop at the older one.
    Erase(notification.Type);
    _scheduled.push_back({std::move(id), ToString(notification.Type), notification.FireTime});
    Write();
}

void LocalPushNotificationPersistence::ClearNotification(PushNotificationType type) {
    // The prefs are left untouched when there was nothing to remove.
    if (Erase(type)) Write();
}

std::optional<std::string> LocalPushNotificationPersistence::GetCachedNotificationId(PushNotificationType type) const {
    const auto* entry = Find(type);
    return entry ? std::optional(entry->NotificationId) : std::nullopt;
}

std::optional<DateTime> LocalPushNotificationPersistence::GetCachedNotificationFireTime(
    PushNotificationType type) const {
    const auto* entry = Find(type);
    return entry ? std::optional(entry->FireTime) : std::nullopt;
}

auto LocalPushNotificationPersistence::Find(PushNotificationType type) const -> const SerializablePushNotification* {
    const auto found = std::ranges::find(_scheduled, ToString(type), &SerializablePushNotification::NotificationType);
    return found == _scheduled.end() ? nullptr : &*found;
}

bool LocalPushNotificationPersistence::Erase(PushNotificationType type) {
    return std::erase_if(_scheduled, [&](const auto& entry) { return entry.NotificationType == ToString(type); }) > 0;
}

void LocalPushNotificationPersistence::Write() {
    _playerPrefs.SetPushNotificationCache(json::Serialize(_scheduled));
}

}  // namespace homeroom
