/*
 * Decides which daily reward comes next and whether it can be collected now. Changes in the unlock
 * state, the stored progress or the date lead to UpdateDailyRewardsState, which first puts the
 * stored progress right and then publishes the result. Collect pays the reward out and stores the
 * claim, and that change in turn closes collecting until the next local date.
 */
#include "game/shop/daily_rewards/daily_rewards_model.h"

#include "app/analytics/analytics_bus.h"
#include "app/analytics/economy_transaction_payload_factory.h"
#include "app/notifications/local_push_notification_factory.h"
#include "app/notifications/local_push_notification_service.h"
#include "app/time/time_service.h"
#include "core/events/dispatcher.h"
#include "core/reactive/reactive_property_extensions.h"
#include "game/characters/staff/staff_config.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/economy/game_items/game_item_data.h"
#include "game/economy/game_items/game_item_processor_facade.h"
#include "game/school_day/schools/school_persistence.h"
#include "game/shop/daily_rewards/daily_rewards_config.h"
#include "game/shop/daily_rewards/daily_rewards_persistence.h"
#include "game/shop/shop/shop_unlock_model.h"

namespace homeroom {

void DailyRewardsModel::Initialize() {
    // A midnight that passes in the background is not announced, so the return counts as one.
    MergeAsUnit(IsUnlocked(), CurrentDay(), _persistence.LastCollectedTimestamp(), _localTimeService.Midnight(),
                _dispatcher.OnApplicationPauseLeave())
        .Subscribe([this] { UpdateDailyRewardsState(); })
        .AddTo(_disposer);
}

rx::ReadOnlyProperty<bool> DailyRewardsModel::IsUnlocked() const {
    return _shopUnlockModel.IsUnlocked();
}

rx::ReadOnlyProperty<int> DailyRewardsModel::CurrentDay() const {
    return _persistence.CurrentDay();
}

rx::Observable<double> DailyRewardsModel::NextRewardSecondsRemaining() const {
    return _localTimeService.SecondsUntilMidnight();
}

RewardItem DailyRewardsModel::GetRewardItem(int day) const {
    const auto& planned = _config.MappingOf(day);
    // The type check comes first, since SubItem names a teacher only for that type.
    const bool isOwned =
        _gameItemData.GetItemType(planned.GameItemId) == GameItemType::Teachers && OwnsTeacher(planned.SubItem);
    const auto& mapping = isOwned ? _config.FallbackMapping : planned;
    return _gameItemData.CreateReward(mapping.GameItemId, mapping.Amount, mapping.SubItem);
}

void DailyRewardsModel::Collect() {
    const int day = CurrentDay().Value();
    // Has to be read before processing: once a teacher is handed over, the same day would give the
    // fallback.
    const RewardItem reward = GetRewardItem(day);
    _gameItemProcessor.Process(reward);
    if (reward.GameItemType == GameItemType::Gems) {
        _analyticsBus.Publish(_payloadFactory.GemsEarnedByDailyRewards(reward.Amount, day));
    }
    _persistence.SetRewardCollected();
    ScheduleReminder();
}

void DailyRewardsModel::UpdateDailyRewardsState() {
    // Otherwise a claim with the clock ahead would lock the gifts until that date came round.
    _persistence.CountLaterClaimAsOn(_localTimeService.Now());
    // With two rotations, claiming day 14 leaves the current day at 15. It stays there until a
    // claim is possible again, and only then does the count start over.
    if (CanClaimReward() && !_config.IsMapped(CurrentDay().Value())) _persistence.Reset();
    // Asked again, since a reset may have changed what is stored.
    _canCollect.SetValue(CanClaimReward());
}

bool DailyRewardsModel::CanClaimReward() const {
    // Compares dates, not hours: a claim at 23:59 allows the next one a minute later.
    return IsUnlocked().Value() &&
           _persistence.LastCollectedTimestamp().Value().Date() < _localTimeService.Now().Date();
}

bool DailyRewardsModel::OwnsTeacher(int subTypeId) const {
    const auto& teacher = _staffConfig.CustomTeacherForSubTypeId(subTypeId);
    // Being in either place is enough to count as owned: at the teacher's school or among the
    // staff.
    return _schools.ByIdOrCreate(teacher.SchoolId).HasTeacher(teacher.Id()) || _staff.Contains(teacher.Id());
}

void DailyRewardsModel::ScheduleReminder() {
    constexpr auto type = PushNotificationType::DailyRewards;
    // Cancelling first leaves one reminder pending, a day after the latest claim.
    _notificationService.Cancel(type);
    _notificationService.Schedule(_notificationFactory.Create(type, _localTimeService.Now().AddDays(1)));
}

}  // namespace homeroom
