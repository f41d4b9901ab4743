#pragma once

#include "app/notifications/local_push_notification.h"
#include "platform/device/notifications.h"
#include "platform/di/scope.h"

namespace homeroom {

class IDispatcher;
class ILocalPushNotificationPersistence;
class IMVPLogger;
class Loop;
struct PushNotificationConfig;

/// Has the operating system show notifications later. Each type has one pending at most.
class ILocalPushNotificationService {
public:
    virtual ~ILocalPushNotificationService() = default;

    /// Those that fall due while the game runs.
    virtual rx::Observable<device::NotificationIntent> NotificationReceived() const = 0;
    /// Replaces the pending one of its type, unless its time has already passed.
    virtual void Schedule(const LocalPushNotification& notification) = 0;
    virtual void Cancel(PushNotificationType type) = 0;
};

struct LocalPushNotificationServiceDeps {
    const PushNotificationConfig& _config;
    device::INotificationCenter& _center;
    ILocalPushNotificationPersistence& _persistence;
    Loop& _loop;
    IDispatcher& _dispatcher;
    IMVPLogger& _logger;
    IDisposer& _disposer;
};

/// It also empties the tray whenever the game goes to the background or returns.
class LocalPushNotificationService final : public ILocalPushNotificationService,
                                           public IInitializable,
                                           private LocalPushNotificationServiceDeps {
public:
    using Deps = LocalPushNotificationServiceDeps;
    explicit LocalPushNotificationService(Deps deps);

    void Initialize() override;
    rx::Observable<device::NotificationIntent> NotificationReceived() const override { return _center.OnReceived(); }
    void Schedule(const LocalPushNotification& notification) override;
    void Cancel(PushNotificationType type) override;

private:
    void LogLastIntent();
};

}  // namespace homeroom
