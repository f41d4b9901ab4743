/*
 * Declares three independent cheat containers for time, notifications and crash reports. Each
 * takes only the services its own options need and holds them by reference, so those services must
 * outlive the registered options. They share no state and can be bound in any order.
 */
#pragma once

#include "ui/debug/console/cheat_options.h"

namespace homeroom {

class ILocalPushNotificationService;
class ILocalTimeService;
class IMVPLogger;
class IPushNotificationSchedulerCheats;
class Loop;

struct TimeCheatsContainerDeps {
    Loop& _loop;
};

class TimeCheatsContainer final : public ICheatContainer, private TimeCheatsContainerDeps {
public:
    using Deps = TimeCheatsContainerDeps;
    explicit TimeCheatsContainer(Deps deps) : Deps(deps) {}

    void AddOptions(CheatOptions& options) override;
};

// The test notification is scheduled directly with the notification service. The scheduler is used
// only to play through entering and leaving a pause.
struct PushNotificationCheatContainerDeps {
    ILocalPushNotificationService& _notifications;
    IPushNotificationSchedulerCheats& _scheduler;
    ILocalTimeService& _localTime;
};

class PushNotificationCheatContainer final : public ICheatContainer, private PushNotificationCheatContainerDeps {
public:
    using Deps = PushNotificationCheatContainerDeps;
    explicit PushNotificationCheatContainer(Deps deps) : Deps(deps) {}

    void AddOptions(CheatOptions& options) override;
};

// Only the logged error needs a dependency, as the other buttons throw on their own.
struct CrashReportCheatContainerDeps {
    IMVPLogger& _logger;
};

/// The desktop has no reporter that outlives the game, so the fatal failures are only thrown by name.
class CrashReportCheatContainer final : public ICheatContainer, private CrashReportCheatContainerDeps {
public:
    using Deps = CrashReportCheatContainerDeps;
    explicit CrashReportCheatContainer(Deps deps) : Deps(deps) {}

    void AddOptions(CheatOptions& options) override;
};

}  // namespace homeroom
