#pragma once

#include "platform/rx/property.h"
#include "platform/time/time.h"

namespace homeroom {

class IEngineAnalytics;
class ILocalTimeService;
struct DailyRewardsSavegame;

class IDailyRewardsPersistence {
public:
    virtual ~IDailyRewardsPersistence() = default;

    /// The day whose reward is claimed next.
    virtual rx::ReadOnlyProperty<int> CurrentDay() const = 0;
    /// A local time.
    virtual rx::ReadOnlyProperty<DateTime> LastCollectedTimestamp() const = 0;

    virtual void SetRewardCollected() = 0;
    /// A claim on a later date than `now`'s, made with the clock ahead, becomes one at `now`.
    virtual void CountLaterClaimAsOn(DateTime now) = 0;
    /// Back to the first day.
    virtual void Reset() = 0;
};

class ICheatDailyRewards {
public:
    virtual ~ICheatDailyRewards() = default;

    /// Both make a reward claimable at once.
    virtual void SetDay(int day) = 0;
    virtual void SetLastCollectedTimeStampMin() = 0;
};

struct DailyRewardsPersistenceDeps {
    DailyRewardsSavegame& _savegame;
    IDisposer& _disposer;
    ILocalTimeService& _localTimeService;
    IEngineAnalytics& _engineAnalytics;
};

class DailyRewardsPersistence final : public IDailyRewardsPersistence,
                                      public ICheatDailyRewards,
                                      private DailyRewardsPersistenceDeps {
public:
    using Deps = DailyRewardsPersistenceDeps;
    explicit DailyRewardsPersistence(Deps deps);

    rx::ReadOnlyProperty<int> CurrentDay() const override { return _currentDay; }
    rx::ReadOnlyProperty<DateTime> LastCollectedTimestamp() const override { return _lastCollected; }

    void SetRewardCollected() override;
    void CountLaterClaimAsOn(DateTime now) override;
    void Reset() override { _currentDay.SetValue(1); }
    void SetDay(int day) override;
    void SetLastCollectedTimeStampMin() override { _lastCollected.SetValue(DateTime()); }

private:
    rx::Property<int> _currentDay;
    rx::Property<DateTime> _lastCollected;
};

}  // namespace homeroom
