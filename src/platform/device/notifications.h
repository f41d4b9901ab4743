#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/rx/subject.h"
#include "platform/time/time.h"

namespace homeroom::device {

class StandInControl;

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    /// Android's default. A channel has no badge, lights or vibration, and is private on the lock screen.
    int Importance = 3;
};

struct Notification {
    std::string Title;
    std::string Text;
    /// Local time.
    DateTime FireTime;
    std::string IntentData;
};

struct NotificationIntent {
    int Id = 0;
    std::string Channel;
    Notification Content;
};

enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

/// The operating system's local notifications.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Returns the notification's id.
    virtual int Send(const Notification& notification, std::string_view channelId) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual NotificationStatus StatusOf(int id) const = 0;
    /// The notification with which the player last opened the game.
    virtual std::optional<NotificationIntent> LastIntent() const = 0;
    /// Those that fall due while the game runs.
    virtual rx::Observable<NotificationIntent> OnReceived() const = 0;
};

/// Keeps the schedule in memory and shows nothing. Told to fail, it drops what it is sent.
class NotificationStandIn final : public INotificationCenter {
public:
    /// `firstId` keeps the ids that the game remembers from an earlier run from meaning something in this one.
    NotificationStandIn(StandInControl& control, int firstId) : _control(control), _nextId(firstId) {}

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const Notification& notification, std::string_view channelId) override;
    void CancelScheduled(int id) override;
    void CancelAllDisplayed() override { _displayed.clear(); }
    NotificationStatus StatusOf(int id) const override;
    std::optional<NotificationIntent> LastIntent() const override { return std::nullopt; }
    rx::Observable<NotificationIntent> OnReceived() const override { return _received; }

    const std::vector<NotificationIntent>& Scheduled() const { return _scheduled; }
    void DeliverDue(DateTime localNow);

private:
    StandInControl& _control;
    int _nextId;
    std::vector<NotificationIntent> _scheduled;
    std::vector<int> _displayed;
    rx::Subject<NotificationIntent> _received = rx::Subject<NotificationIntent>::Isolating();
};

}  // namespace homeroom::device
