/*
 * Binds the notification config to its JSON file, and the persistence, the service and the factory
 * each to its interface. The scheduler, which relies on all three interfaces, is not bound here.
 */
#include "app/notifications/push_notification_installer.h"

#include "app/notifications/local_push_notification_factory.h"
#include "app/notifications/local_push_notification_persistence.h"
#include "app/notifications/local_push_notification_service.h"
#include "app/notifications/push_notification_config.h"
#include "extensions/binding_extensions.h"

namespace homeroom {

void InstallPushNotifications(di::Container& container) {
    BindConfig<PushNotificationConfig>(container, "config/push_notifications.json");
    container.Bind<LocalPushNotificationPersistence>().As<ILocalPushNotificationPersistence>();
    container.Bind<LocalPushNotificationService>().As<ILocalPushNotificationService>();
    container.Bind<LocalPushNotificationFactory>().As<ILocalPushNotificationFactory>();
}

}  // namespace homeroom
