#pragma once

#include "game/school_day/schedules/period_interval_provider.h"
#include "game/school_day/schedules/school_schedules_config.h"
#include "platform/di/scope.h"
#include "platform/rx/property.h"

namespace homeroom {

class IClassroomCountModel;
class IDailyCycleModel;
struct SchoolAreasConfig;

/// The day of the school as a whole. It is drawn up at the start and at every day's end.
class IQuorvelSchedule {
public:
    virtual ~IQuorvelSchedule() = default;

    /// The periods of the classrooms. Like `GetInterval`'s answer, it is valid until the day ends.
    virtual const IPeriodIntervalProvider& AnyClassInterval() const = 0;
    /// Throws `ArgumentOutOfRangeException` unless the area is the WC or on the first class's route.
    virtual const IPeriodIntervalProvider& GetInterval(AreaId areaId) const = 0;
    /// `None` between periods.
    virtual rx::ReadOnlyProperty<ScheduleSlot> CurrentPeriod() const = 0;
    virtual rx::ReadOnlyProperty<PeriodSchedule> CurrentPeriodSchedule() const = 0;
    virtual rx::ReadOnlyProperty<bool> IsClassPeriodActive() const = 0;
    virtual bool IsClass(ScheduleSlot slot) const = 0;
    /// True until the day's first period begins.
    virtual bool IsBeginningOfTheDay() const = 0;
};

struct QuorvelScheduleDeps {
    IDisposer& _disposer;
    IDailyCycleModel& _dailyCycleModel;
    IGameTimeProvider& _gameTimeProvider;
    IClassroomCountModel& _classroomCountModel;
    const SchoolSchedulesConfig& _schedulesConfig;
    const SchoolAreasConfig& _areasConfig;
};

class QuorvelSchedule final : public IQuorvelSchedule, public IInitializable, private QuorvelScheduleDeps {
public:
    using Deps = QuorvelScheduleDeps;
    explicit QuorvelSchedule(Deps deps) : Deps(deps) {}

    void Initialize() override;

    const IPeriodIntervalProvider& AnyClassInterval() const override;
    const IPeriodIntervalProvider& GetInterval(AreaId areaId) const override;
    rx::ReadOnlyProperty<ScheduleSlot> CurrentPeriod() const override { return _currentPeriod; }
    rx::ReadOnlyProperty<PeriodSchedule> CurrentPeriodSchedule() const override { return _currentPeriodSchedule; }
    rx::ReadOnlyProperty<bool> IsClassPeriodActive() const override { return _isClassPeriodActive; }
    bool IsClass(ScheduleSlot slot) const override;
    bool IsBeginningOfTheDay() const override { return _beginningOfDay; }

private:
    void UpdateSchedules();
    std::vector<PeriodInterval> PeriodsOf(AreaId area, const ScheduleDto& schedule) const;
    void UpdateCurrentPeriod(TimeSpan timeOfDay);

    rx::Property<ScheduleSlot> _currentPeriod{ScheduleSlot::None};
    rx::Property<bool> _isClassPeriodActive{false};
    rx::Property<PeriodSchedule> _currentPeriodSchedule{rx::NoValue};
    OrderedMap<AreaId, PeriodIntervalProvider> _areaSchedule;
    ClassroomCount _plannedCount{};
    bool _beginningOfDay = true;
};

}  // namespace homeroom
