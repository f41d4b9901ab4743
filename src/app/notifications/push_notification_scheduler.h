/*
 * Declares the scheduler that reacts to the game entering and leaving a pause, and an interface
 * through which both reactions can be called directly. It keeps no state of its own: the service
 * and the persistence know what is pending, so a repeated call replaces notifications rather than
 * adding more.
 */
#pragma once

#include "app/notifications/local_push_notification.h"
#include "platform/di/scope.h"

namespace homeroom {

class IConstructableAreaModelRepository;
class IDispatcher;
class IDisposer;
class ILocalPushNotificationFactory;
class ILocalPushNotificationPersistence;
class ILocalPushNotificationService;
class ILocalTimeService;
class IMaxIdleTimeProvider;

class IPushNotificationSchedulerCheats {
public:
    virtual ~IPushNotificationSchedulerCheats() = default;

    virtual void OnApplicationPauseEnter() = 0;
    virtual void OnApplicationPauseLeave() = 0;
};

struct PushNotificationSchedulerDeps {
    ILocalPushNotificationService& _service;
    ILocalPushNotificationPersistence& _persistence;
    ILocalPushNotificationFactory& _factory;
    IDispatcher& _dispatcher;
    ILocalTimeService& _timeService;
    IDisposer& _disposer;
    IMaxIdleTimeProvider& _maxIdleTimeProvider;
    IConstructableAreaModelRepository& _constructions;
};

/// Tells an absent player when idle cash is full and when a room is finished, and reminds them a day after a visit.
class PushNotificationScheduler final : public IPushNotificationSchedulerCheats,
                                        public IInitializable,
                                        private PushNotificationSchedulerDeps {
public:
    using Deps = PushNotificationSchedulerDeps;
    explicit PushNotificationScheduler(Deps deps) : Deps(deps) {}

    void Initialize() override;
    // With no area under construction, a Construction notification that is already pending stays
    // as it is.
    void OnApplicationPauseEnter() override;
    void OnApplicationPauseLeave() override;

private:
    // The delay counts from the time service's present moment. A result that has already passed is
    // dropped by the service.
    void ScheduleIn(PushNotificationType type, TimeSpan delay);
};

}  // namespace homeroom
