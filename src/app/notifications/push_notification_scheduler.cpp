/*
 * Plans notifications around the game's pauses. Entering one schedules the notices for idle cash
 * and for the area that will be finished next; leaving it cancels both and renews the day's
 * reminder when that is due. ScheduleIn turns a delay into a local time, has the factory build the
 * notification and passes it to the service.
 */
#include "app/notifications/push_notification_scheduler.h"

#include "app/notifications/local_push_notification_factory.h"
#include "app/notifications/local_push_notification_persistence.h"
#include "app/notifications/local_push_notification_service.h"
#include "app/time/time_service.h"
#include "core/events/dispatcher.h"
#include "game/areas/construction/constructable_area_model.h"
#include "game/economy/idle/max_idle_time_provider.h"

namespace homeroom {

void PushNotificationScheduler::Initialize() {
    // Both handlers also run once right here, and their order matters: the second cancels what the
    // first has just scheduled, so neither notice stays pending while the game runs.
    _dispatcher.OnApplicationPauseEnter()
        .StartWith({})
        .Subscribe([this] { OnApplicationPauseEnter(); })
        .AddTo(_disposer);
    _dispatcher.OnApplicationPauseLeave()
        .StartWith({})
        .Subscribe([this] { OnApplicationPauseLeave(); })
        .AddTo(_disposer);
}

void PushNotificationScheduler::OnApplicationPauseEnter() {
    ScheduleIn(PushNotificationType::IdleCash,
               TimeSpan::FromSeconds(static_cast<double>(_maxIdleTimeProvider.MaxIdleTime().Value())));
    if (const auto* area = _constructions.AreaUnderConstructionClosestToBeFinished()) {
        ScheduleIn(PushNotificationType::Construction,
                   TimeSpan::FromSeconds(area->RemainingConstructionSeconds().Value()));
    }
}

void PushNotificationScheduler::OnApplicationPauseLeave() {
    _service.Cancel(PushNotificationType::IdleCash);
    _service.Cancel(PushNotificationType::Construction);

    const DateTime reminder =
        _persistence.GetCachedNotificationFireTime(PushNotificationType::Day1).value_or(DateTime::MinValue());
    // With a reminder set for the 5th, a return on the 4th leaves it alone, while one on the 5th
    // replaces it with one for the 6th. With none remembered, the minimum date makes it due at
    // once.
    if (reminder.Date() <= _timeService.Now().Date()) ScheduleIn(PushNotificationType::Day1, TimeSpan::FromDays(1));
}

void PushNotificationScheduler::ScheduleIn(PushNotificationType type, TimeSpan delay) {
    _service.Schedule(_factory.Create(type, _timeService.Now() + delay));
}

}  // namespace homeroom
