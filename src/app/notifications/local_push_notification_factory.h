/*
 * Declares the maker of notifications, which turns a type and a fire time into a notification with
 * translated texts. It only builds the value; the caller hands it on to be scheduled.
 */
#pragma once

#include "app/notifications/local_push_notification.h"

namespace homeroom {

class ILocalizationService;
struct PushNotificationConfig;

class ILocalPushNotificationFactory {
public:
    virtual ~ILocalPushNotificationFactory() = default;

    /// With one of the type's texts, chosen at random, in the current language.
    virtual LocalPushNotification Create(PushNotificationType type, DateTime fireTime) = 0;
};

struct LocalPushNotificationFactoryDeps {
    const PushNotificationConfig& _config;
    ILocalizationService& _localizationService;
};

class LocalPushNotificationFactory final : public ILocalPushNotificationFactory,
                                           private LocalPushNotificationFactoryDeps {
public:
    using Deps = LocalPushNotificationFactoryDeps;
    explicit LocalPushNotificationFactory(Deps deps) : Deps(deps) {}

    // The fire time seeds the choice, so the same type and time pick the same variant. IntentData
    // is left empty.
    LocalPushNotification Create(PushNotificationType type, DateTime fireTime) override;
};

}  // namespace homeroom
