/*
 * Sends notifications to the system's notification center and remembers their ids in the
 * persistence, which is how Cancel finds one again, even after a restart. Schedule cancels the
 * former one of the type, sends the new one and registers the id it gets back. Pauses also clear
 * what is displayed, and a return to the game logs the notification it was opened from.
 */
#include "app/notifications/local_push_notification_service.h"

#include "app/notifications/local_push_notification_persistence.h"
#include "app/notifications/push_notification_config.h"
#include "core/events/dispatcher.h"
#include "core/logging/logger.h"
#include "platform/loop/loop.h"
#include "platform/text/strings.h"

namespace homeroom {

LocalPushNotificationService::LocalPushNotificationService(Deps deps) : Deps(deps) {
    _center.RegisterChannel({_config.ChannelId, _config.ChannelName, _config.ChannelDescription});
}

void LocalPushNotificationService::Initialize() {
    _dispatcher.OnApplicationPause().Subscribe([this] { _center.CancelAllDisplayed(); }).AddTo(_disposer);
    // StartWith runs the handler once on subscribing, so a start from a notification is logged as
    // well as a return.
    _dispatcher.OnApplicationPauseLeave().StartWith({}).Subscribe([this] { LogLastIntent(); }).AddTo(_disposer);
}

void LocalPushNotificationService::Schedule(const LocalPushNotification& notification) {
    // Checked before the cancel, so a date in the past leaves the pending notification of the type
    // in place. A time equal to now still passes.
    if (notification.FireTime < _loop.LocalNow()) {
        _logger.Debug("Cannot schedule PNType [{0}] at [{1}] - date in the past", notification.Type,
                      notification.FireTime);
        return;
    }
    // Has to come before the registration below, which overwrites the id that is needed to cancel
    // the old one.
    Cancel(notification.Type);
    const int id = _center.Send({notification.Title, notification.Text, notification.FireTime, notification.IntentData},
                                _config.ChannelId);
    _persistence.RegisterNotification(notification, std::to_string(id));
    _logger.Debug("Scheduling PNType [{0}] at [{1}]", notification.Type, notification.FireTime);
}

void LocalPushNotificationService::Cancel(PushNotificationType type) {
    const auto id = _persistence.GetCachedNotificationId(type);
    if (!id) return;

    if (const auto number = text::ParseInt(*id)) {
        _center.CancelScheduled(*number);
    } else {
        _logger.Warning("Attempted to cancel malformed Push Notification Id {0}", *id);
    }
    // Cleared even when the id could not be parsed, or the same warning would come back with every
    // later cancel.
    _persistence.ClearNotification(type);
}

void LocalPushNotificationService::LogLastIntent() {
    const auto intent = _center.LastIntent();
    if (!intent) return;

    _logger.Debug(
        "App opened from notification: Notification Id : {0}\n\n .Channel: {1}\n .Title: {2}\n .Body: {3}\n "
        ".IntentData: {4}",
        intent->Id, intent->Channel, intent->Content.Title, intent->Content.Text, intent->Content.IntentData);
}

}  // namespace homeroom
