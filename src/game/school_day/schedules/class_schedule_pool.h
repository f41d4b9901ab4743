#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "game/school_day/schedules/class_schedule.h"
#include "platform/base/guid.h"
#include "platform/di/deps.h"

namespace homeroom {

class IClassroomCountModel;
class IDailyCycleModel;
class IIntroduction1TutorialModel;
class IStudentData;

/// The classes' schedules. There are none before the first day starts, and any day's start may replace them.
class IClassSchedulePool {
public:
    virtual ~IClassSchedulePool() = default;

    /// Null for a character that is no student.
    virtual std::shared_ptr<const IClassSchedule> ScheduleByStudent(Guid studentId) const = 0;
    /// Throws `KeyNotFoundException` for a class that has no schedule today.
    virtual std::shared_ptr<const IClassSchedule> ScheduleByClassId(ClassId classId) const = 0;
    /// The slot that the classes are in or heading to.
    virtual rx::ReadOnlyProperty<ScheduleSlot> GlobalCurrentScheduleSlot() const = 0;
};

struct ClassSchedulePoolDeps {
    IDisposer& _disposer;
    IDailyCycleModel& _dailyCycleModel;
    IClassroomCountModel& _classroomCountModel;
    const SchoolSchedulesConfig& _schedulesConfig;
    di::Lazy<IStudentData> _studentData;
    // The tutorial's steps follow the students, who need this pool.
    di::Lazy<IIntroduction1TutorialModel> _introduction1TutorialModel;
    di::Factory<ClassSchedule, ClassRoute, const ScheduleDto&, IDisposer&> _classScheduleFactory;
};

class ClassSchedulePool final : public IClassSchedulePool, private ClassSchedulePoolDeps {
public:
    using Deps = ClassSchedulePoolDeps;
    explicit ClassSchedulePool(Deps deps);

    std::shared_ptr<const IClassSchedule> ScheduleByStudent(Guid studentId) const override;
    std::shared_ptr<const IClassSchedule> ScheduleByClassId(ClassId classId) const override;
    rx::ReadOnlyProperty<ScheduleSlot> GlobalCurrentScheduleSlot() const override { return _globalCurrentScheduleSlot; }

private:
    void RecalculateSchedules();

    CustomLifecycle _scheduleLifecycle{_disposer};
    OrderedMap<ClassId, std::shared_ptr<const IClassSchedule>> _classSchedules;
    rx::Property<ScheduleSlot> _globalCurrentScheduleSlot{ScheduleSlot::None};
    /// The count for which the schedules may be kept; none while they date from the tutorial.
    std::optional<ClassroomCount> _settledCount;
};

}  // namespace homeroom
