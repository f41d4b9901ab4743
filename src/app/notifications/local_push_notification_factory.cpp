#include "app/notifications/local_push_notification_factory.h"

#include "app/notifications/push_notification_config.h"
#include "platform/loop/random.h"
#include "ui/localization/localization_service.h"

namespace homeroom {

LocalPushNotification LocalPushNotificationFactory::Create(PushNotificationType type, DateTime fireTime) {
    // A generator of its own, so that a pause leaves the game's random numbers as they were.
    Random random(static_cast<uint64_t>(fireTime.Ticks()));
    const auto& variants = _config.GetPushNotificationContentByType(type).TextVariants;
    const auto& variant = variants[random.Next(static_cast<int>(variants.size()))];
    return {.Type = type,
            .Title = _localizationService.GetTranslation(variant.Title),
            .Text = _localizationService.GetTranslation(variant.Text),
            .FireTime = fireTime};
}

}  // namespace homeroom
