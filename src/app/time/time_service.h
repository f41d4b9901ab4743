#pragma once

#include "app/time/date_time_interval.h"
#include "app/time/day.h"
#include "core/lifetime/custom_lifecycle.h"
#include "platform/di/scope.h"
#include "platform/rx/property.h"

namespace homeroom {

class IDispatcher;
class IMVPLogger;
template <class Provider>
class ISyncedCountdownTimerFactory;
class Loop;
class ScaledVirtualTimeProvider;

/// The device's calendar clock. There is no server time.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    /// Counts on scaled time, and is set from the clock again at midnight and on return from the background.
    virtual rx::ReadOnlyProperty<double> SecondsUntilMidnight() const = 0;
    /// A midnight that passes in the background is not announced.
    virtual rx::Observable<> Midnight() const = 0;
    /// Refreshed at midnight and once a minute.
    virtual rx::ReadOnlyProperty<Day> CurrentDay() const = 0;
    virtual DateTime Now() const = 0;

    /// Whole seconds. A timestamp in the future is logged as an error and gives 0.
    virtual int64_t GetSecondsUntilNow(DateTime fromTimestamp) const = 0;
    /// 0 once the timestamp has passed.
    virtual double GetSecondsUntil(DateTime toTimestamp) const = 0;
    double GetSecondsUntil(const DateTimeInterval& inInterval) const {
        return GetSecondsUntil(inInterval.ToTimestamp());
    }
};

/// For durations that must not jump with the time zone.
class IUtcTimeService : public virtual ITimeService {};
/// For whatever starts over at the player's midnight. A timestamp that is not labelled local is taken as UTC.
class ILocalTimeService : public virtual ITimeService {};

enum class DateTimeType { Local = 0, Utc = 1 };

struct TimeServiceDeps {
    IMVPLogger& _logger;
    IDisposer& _disposer;
    Loop& _loop;
    ISyncedCountdownTimerFactory<ScaledVirtualTimeProvider>& _timerFactory;
    IDispatcher& _dispatcher;
};

class TimeService final : public IUtcTimeService, public ILocalTimeService, public ISetup, private TimeServiceDeps {
public:
    using Deps = TimeServiceDeps;
    TimeService(Deps deps, DateTimeType type) : Deps(deps), _type(type) {}

    void Setup() override;

    rx::ReadOnlyProperty<double> SecondsUntilMidnight() const override { return _secondsUntilMidnight; }
    rx::Observable<> Midnight() const override { return _midnight; }
    rx::ReadOnlyProperty<Day> CurrentDay() const override { return _currentDay; }
    DateTime Now() const override;
    int64_t GetSecondsUntilNow(DateTime fromTimestamp) const override;
    double GetSecondsUntil(DateTime toTimestamp) const override;
    using ITimeService::GetSecondsUntil;

private:
    void CountDownToMidnight();
    double TotalSecondsUntilMidnight() const;
    DateTime OnThisClock(DateTime timestamp) const;

    DateTimeType _type;
    CustomLifecycle _countdown{_disposer};
    rx::Property<double> _secondsUntilMidnight{TotalSecondsUntilMidnight()};
    rx::Property<Day> _currentDay{ToDay(Now())};
    // A subscriber that throws must not stop the countdown to the next midnight.
    rx::Subject<> _midnight = rx::Subject<>::Isolating();
};

}  // namespace homeroom
