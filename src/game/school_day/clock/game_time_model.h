#pragma once

#include "platform/di/scope.h"
#include "platform/rx/property.h"
#include "platform/time/time.h"

namespace homeroom {

class IDispatcher;
class ScaledVirtualTimeProvider;

/// The school's own calendar. A game day takes seven real minutes.
class IGameTimeProvider {
public:
    virtual ~IGameTimeProvider() = default;

    /// Emits thirty times a second, even while the clock stands still.
    virtual rx::ReadOnlyProperty<DateTime> CurrentTime() const = 0;
    /// Game seconds to the real second: about 205.7 at normal speed, 0 while stopped.
    virtual rx::ReadOnlyProperty<double> GameTimeScale() const = 0;
    virtual TimeSpan RealTimeToGameTime(TimeSpan realTime) const = 0;
    /// While the clock is stopped, that is forever: `TimeSpan::MaxValue()`.
    virtual TimeSpan GameTimeToRealTime(TimeSpan gameTime) const = 0;
    /// Emits once. The wait counts from this call, so one of zero fires on subscription.
    virtual rx::Observable<> Timer(TimeSpan waitTime) const = 0;
    /// Runs from this call until the disposer ends. After a skip it catches up by one tick per update of the clock.
    virtual rx::Observable<> Interval(TimeSpan intervalTime, IDisposer& intervalDisposer) const = 0;
};

class IGameTimeModifier {
public:
    virtual ~IGameTimeModifier() = default;

    /// Throws `ArgumentOutOfRangeException` for a time in the past.
    virtual void SkipToDateTime(DateTime dateTime) = 0;
    /// To that time today, or tomorrow if it has passed.
    virtual void SkipToTime(TimeSpan timeOfDay) = 0;
    /// 1 is the normal speed.
    virtual void SetGameTimeScale(double scale) = 0;
    void ResetGameTimeScale() { SetGameTimeScale(1); }
    void SetIsEnabled(bool value) { SetGameTimeScale(value ? 1 : 0); }
};

struct GameTimeModelDeps {
    IDisposer& _disposer;
    IDispatcher& _dispatcher;
    ScaledVirtualTimeProvider& _timeProvider;
};

/// Starts anew with every level, at the first midnight of the calendar.
class GameTimeModel final : public IGameTimeProvider,
                            public IGameTimeModifier,
                            public IInitializable,
                            private GameTimeModelDeps {
public:
    using Deps = GameTimeModelDeps;
    explicit GameTimeModel(Deps deps);

    void Initialize() override;

    rx::ReadOnlyProperty<DateTime> CurrentTime() const override { return _currentTime; }
    rx::ReadOnlyProperty<double> GameTimeScale() const override { return _conversionFactor; }
    TimeSpan RealTimeToGameTime(TimeSpan realTime) const override;
    TimeSpan GameTimeToRealTime(TimeSpan gameTime) const override;
    rx::Observable<> Timer(TimeSpan waitTime) const override;
    rx::Observable<> Interval(TimeSpan intervalTime, IDisposer& intervalDisposer) const override;

    void SkipToDateTime(DateTime dateTime) override;
    void SkipToTime(TimeSpan timeOfDay) override;
    void SetGameTimeScale(double scale) override;

private:
    /// The scaled real time since the last call.
    TimeSpan TakeElapsed();

    rx::Property<double> _conversionFactor;
    rx::Property<DateTime> _currentTime;
    int64_t _lastRefreshTicks = 0;
};

}  // namespace homeroom
