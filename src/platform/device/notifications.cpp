/*
 * Moves notifications from a schedule in memory to a list of displayed ids once their time has
 * come, and tells subscribers of each. Time passes here only through `DeliverDue`, so without
 * regular calls nothing is ever delivered.
 */
#include "platform/device/notifications.h"

#include "platform/device/stand_in_control.h"

namespace homeroom::device {

void NotificationStandIn::RegisterChannel(const NotificationChannel& channel) {
    _control.Note("notifications: channel " + channel.Id);
}

int NotificationStandIn::Send(const Notification& notification, std::string_view channelId) {
    // The id is used up even when the send is dropped, so the caller gets a fresh number either
    // way. `StatusOf` then gives `Unavailable` during the failure and `Unknown` after it.
    const int id = _nextId++;
    if (!_control.IsFailing(Service::Notifications)) _scheduled.push_back({id, std::string(channelId), notification});
    return id;
}

void NotificationStandIn::CancelScheduled(int id) {
    std::erase_if(_scheduled, [id](const NotificationIntent& intent) { return intent.Id == id; });
}

NotificationStatus NotificationStandIn::StatusOf(int id) const {
    if (_control.IsFailing(Service::Notifications)) return NotificationStatus::Unavailable;
    if (std::ranges::count(_scheduled, id, &NotificationIntent::Id) > 0) return NotificationStatus::Scheduled;
    return std::ranges::count(_displayed, id) > 0 ? NotificationStatus::Delivered : NotificationStatus::Unknown;
}

// Due entries leave the schedule before anyone is told, so a subscriber may send or cancel without
// disturbing the loop. One it sends with a time already past waits for the next call.
void NotificationStandIn::DeliverDue(DateTime localNow) {
    const auto isDue = [localNow](const NotificationIntent& intent) { return intent.Content.FireTime <= localNow; };
    std::vector<NotificationIntent> due;
    std::ranges::copy_if(_scheduled, std::back_inserter(due), isDue);
    std::erase_if(_scheduled, isDue);
    for (const auto& intent : due) {
        // Recorded first, so that a subscriber who asks for the status already sees `Delivered`.
        _displayed.push_back(intent.Id);
        _received.OnNext(intent);
    }
}

}  // namespace homeroom::device
