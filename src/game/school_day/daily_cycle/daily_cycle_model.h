#pragma once

#include <optional>

#include "platform/di/scope.h"
#include "platform/rx/subject.h"
#include "platform/time/time.h"

namespace homeroom {

class IClassroomCountModel;
class IGameTimeModifier;
class IGameTimeProvider;
class IScreenTransitionService;
class IStatisticsPersistence;
struct PeriodInterval;
struct SchoolSchedulesConfig;

/// Divides the game clock into school days. Every level begins with a fresh one.
class IDailyCycleModel {
public:
    virtual ~IDailyCycleModel() = default;

    /// One game minute after the schedule's start of the day.
    virtual rx::Observable<> StartDay() const = 0;
    virtual rx::Observable<> EndDay() const = 0;
    /// Emits once a day, as soon as no more than `timeBefore` is left of it.
    virtual rx::Observable<> ObservableOfTimeBeforeDayEnd(TimeSpan timeBefore) const = 0;
};

struct DailyCycleModelDeps {
    IDisposer& _disposer;
    IGameTimeProvider& _timeProvider;
    IGameTimeModifier& _gameTimeModifier;
    IClassroomCountModel& _classroomCountModel;
    const SchoolSchedulesConfig& _schedulesConfig;
    IScreenTransitionService& _screenTransitionService;
    IStatisticsPersistence& _statisticsPersistence;
};

class DailyCycleModel final : public IDailyCycleModel, public IInitializable, private DailyCycleModelDeps {
public:
    using Deps = DailyCycleModelDeps;
    explicit DailyCycleModel(Deps deps) : Deps(deps) {}

    void Initialize() override;

    rx::Observable<> StartDay() const override { return _startDay; }
    rx::Observable<> EndDay() const override { return _endDay; }
    rx::Observable<> ObservableOfTimeBeforeDayEnd(TimeSpan timeBefore) const override;

private:
    const PeriodInterval& DayDuration() const;
    /// Replaces the one watch that is armed.
    void WatchFor(TimeSpan timeOfDay, std::function<void()> onReached);
    void AwaitDay();
    void OnDayStart();
    void OnDayEnd();

    // A listener that fails must not keep the next day from coming.
    rx::Subject<> _startDay = rx::Subject<>::Isolating();
    rx::Subject<> _endDay = rx::Subject<>::Isolating();
    std::optional<TimeSpan> _endOfDay;
    rx::SerialDisposable _watch;
};

}  // namespace homeroom
