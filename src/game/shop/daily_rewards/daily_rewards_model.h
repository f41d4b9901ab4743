/*
 * Defines what the bubble, the cards and the panel know of the daily rewards, and the model behind
 * it. Current day and collectability are live properties. The day checks compare with the current
 * day at the moment of the call, so callers ask again when it changes. Initialize has to run
 * before CanCollect can be relied on, as the constructor only stores the dependencies.
 */
#pragma once

#include "game/economy/game_items/reward_item.h"
#include "platform/di/deps.h"
#include "platform/rx/property.h"

namespace homeroom {

class GameItemData;
class IAnalyticsBus;
class IDailyRewardsPersistence;
class IDispatcher;
class IEconomyTransactionPayloadFactory;
class IGameItemProcessorFacade;
class ILocalPushNotificationFactory;
class ILocalPushNotificationService;
class ILocalTimeService;
class ISchoolPersistenceRepository;
class IShopUnlockModel;
class IStaffPersistenceRepository;
struct DailyRewardsConfig;
struct StaffConfig;

/// One reward for each local date on which the player comes by. A day without a visit skips nothing.
class IDailyRewardsModel {
public:
    virtual ~IDailyRewardsModel() = default;

    /// Together with the shop.
    virtual rx::ReadOnlyProperty<bool> IsUnlocked() const = 0;
    // True while the rewards are unlocked and the last claim lies on an earlier local date.
    virtual rx::ReadOnlyProperty<bool> CanCollect() const = 0;
    /// The day whose reward is claimed next. After the very last, it is one beyond it until the next date.
    virtual rx::ReadOnlyProperty<int> CurrentDay() const = 0;
    // Counts down to local midnight, whether or not a reward is waiting.
    virtual rx::Observable<double> NextRewardSecondsRemaining() const = 0;
    // Throws for a day without a mapping. The answer for one day can change: a teacher who is
    // owned by now gives way to the fallback reward.
    virtual RewardItem GetRewardItem(int day) const = 0;

    // After the very last claim the current day lies beyond the table, so every day in it counts
    // as collected.
    bool IsDayCollected(int day) const { return day < CurrentDay().Value(); }
    bool IsCurrentDay(int day) const { return day == CurrentDay().Value(); }
    bool IsUpcomingDay(int day) const { return day > CurrentDay().Value(); }

    /// Callers look at `CanCollect` first.
    virtual void Collect() = 0;
};

// These are references only: the objects belong to others and must outlive the model.
struct DailyRewardsModelDeps {
    IDisposer& _disposer;
    const DailyRewardsConfig& _config;
    IDailyRewardsPersistence& _persistence;
    IShopUnlockModel& _shopUnlockModel;
    ILocalTimeService& _localTimeService;
    IDispatcher& _dispatcher;
    const GameItemData& _gameItemData;
    IGameItemProcessorFacade& _gameItemProcessor;
    const StaffConfig& _staffConfig;
    IStaffPersistenceRepository& _staff;
    ISchoolPersistenceRepository& _schools;
    IAnalyticsBus& _analyticsBus;
    IEconomyTransactionPayloadFactory& _payloadFactory;
    ILocalPushNotificationFactory& _notificationFactory;
    ILocalPushNotificationService& _notificationService;
};

class DailyRewardsModel final : public IDailyRewardsModel, public IInitializable, private DailyRewardsModelDeps {
public:
    using Deps = DailyRewardsModelDeps;
    explicit DailyRewardsModel(Deps deps) : Deps(deps) {}

    void Initialize() override;

    rx::ReadOnlyProperty<bool> IsUnlocked() const override;
    rx::ReadOnlyProperty<bool> CanCollect() const override { return _canCollect; }
    rx::ReadOnlyProperty<int> CurrentDay() const override;
    rx::Observable<double> NextRewardSecondsRemaining() const override;
    RewardItem GetRewardItem(int day) const override;

    void Collect() override;

private:
    // The one place that writes _canCollect, so whatever can affect collecting has to lead here.
    void UpdateDailyRewardsState();
    bool CanClaimReward() const;
    bool OwnsTeacher(int subTypeId) const;
    void ScheduleReminder();

    rx::Property<bool> _canCollect;
};

}  // namespace homeroom
