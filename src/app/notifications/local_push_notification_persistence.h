/*
 * Declares the store that leads from a notification type to the id and fire time it was last
 * registered with, so that a later run can still cancel what an earlier one scheduled. A single
 * vector is the state behind all the methods.
 */
#pragma once

#include <optional>
#include <vector>

#include "app/notifications/local_push_notification.h"
#include "platform/json/fields.h"

namespace homeroom {

class ILocalPushNotificationPlayerPrefs;

/// Remembers the last notification of each type across restarts, even after it has fired.
class ILocalPushNotificationPersistence {
public:
    virtual ~ILocalPushNotificationPersistence() = default;

    virtual void RegisterNotification(const LocalPushNotification& notification, std::string id) = 0;
    virtual void ClearNotification(PushNotificationType type) = 0;
    // Empty when the type was never registered or has been cleared.
    virtual std::optional<std::string> GetCachedNotificationId(PushNotificationType type) const = 0;
    virtual std::optional<DateTime> GetCachedNotificationFireTime(PushNotificationType type) const = 0;
};

struct LocalPushNotificationPersistenceDeps {
    ILocalPushNotificationPlayerPrefs& _playerPrefs;
};

class LocalPushNotificationPersistence final : public ILocalPushNotificationPersistence,
                                               private LocalPushNotificationPersistenceDeps {
public:
    using Deps = LocalPushNotificationPersistenceDeps;
    /// A cache that cannot be read counts as empty.
    explicit LocalPushNotificationPersistence(Deps deps);

    void RegisterNotification(const LocalPushNotification& notification, std::string id) override;
    void ClearNotification(PushNotificationType type) override;
    std::optional<std::string> GetCachedNotificationId(PushNotificationType type) const override;
    std::optional<DateTime> GetCachedNotificationFireTime(PushNotificationType type) const override;

private:
    // One entry as it stands in the JSON. Renaming a field changes the key under which stored
    // entries are looked up.
    struct SerializablePushNotification {
        std::string NotificationId;
        // The enum value's name, not its number, so an entry stored under a name that is later
        // changed is no longer found.
        std::string NotificationType;
        DateTime FireTime;
        JSON_FIELDS(NotificationId, NotificationType, FireTime);
    };

    // Null when there is no entry. The pointer goes into the vector and holds only until the list
    // changes.
    const SerializablePushNotification* Find(PushNotificationType type) const;
    // True when something was removed. It does not save, so the caller has to call Write.
    bool Erase(PushNotificationType type);
    void Write();

    std::vector<SerializablePushNotification> _scheduled;
};

}  // namespace homeroom
