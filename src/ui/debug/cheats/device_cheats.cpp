/*
 * Adds cheat options for game speed, push notifications and error reporting. Each container opens
 * its own category and registers callbacks, so nothing is changed, scheduled or thrown until an
 * option is used.
 */
#include "ui/debug/cheats/device_cheats.h"

#include "app/notifications/local_push_notification_service.h"
#include "app/notifications/push_notification_scheduler.h"
#include "app/time/time_service.h"
#include "core/logging/logger.h"
#include "platform/loop/loop.h"

namespace homeroom {
namespace {

// The minimum lies above zero, so this option cannot stop time. Steps of an eighth are exact in
// binary, so seven steps up from 0.125 give exactly 1.
constexpr NumberRange TimeScaleRange{0.125, 25, 0.125};
constexpr TimeSpan TestNotificationDelay = TimeSpan::FromSeconds(5);

}  // namespace

void TimeCheatsContainer::AddOptions(CheatOptions& options) {
    options.Category("Time");
    options.Number(
        "TimeScale", [this] { return _loop.TimeScale(); }, [this](double scale) { _loop.SetTimeScale(scale); },
        TimeScaleRange);
}

void PushNotificationCheatContainer::AddOptions(CheatOptions& options) {
    options.Category("Push Notifications");
    options.Button("ScheduleTestNotification", [this] {
        // The clock is read on the press, so the notification is due five seconds after the tap
        // and not after the menu was built.
        _notifications.Schedule(
            {PushNotificationType::Test, "Test Title", "Test Text", _localTime.Now() + TestNotificationDelay});
    });
    options.Button("OnApplicationPauseEnter", [this] { _scheduler.OnApplicationPauseEnter(); });
    options.Button("OnApplicationPauseLeave", [this] { _scheduler.OnApplicationPauseLeave(); });
}

void CrashReportCheatContainer::AddOptions(CheatOptions& options) {
    options.Category("Crash Reporting");
    // Goes through the logger without throwing, unlike the buttons below.
    options.Button("LogError", [this] { _logger.Error("Cheat Error", MakeError("Cheat Error Exception")); });
    options.Button("InfiniteLoop", [] { throw Exception("Test exception - Infinite Loop"); });
    for (const std::string name :
         {"StackOverflowWhileTrueAllocation", "StackOverflowRecursive", "StackOverflowWhileTrue"}) {
        // The name is captured by value because the loop variable is gone by the time the button
        // is pressed.
        options.Button(name, [name] { throw Exception("Test exception - " + name); });
    }
}

}  // namespace homeroom
