#pragma once

#include <optional>

#include "game/school_day/schedules/schedule_calculator.h"
#include "platform/rx/property.h"

namespace homeroom {

class IGameTimeProvider;
class IQuorvelSchedule;

/// One class's way through the day.
class IClassSchedule {
public:
    virtual ~IClassSchedule() = default;

    virtual homeroom::ClassId ClassId() const = 0;
    /// These two run in parallel.
    virtual const std::vector<AreaId>& AreasInSchedule() const = 0;
    virtual const std::vector<ScheduleSlot>& SlotsInSchedule() const = 0;
    /// Throws `ArgumentOutOfRangeException` for a slot that the day does not have.
    virtual AreaId AreaFromScheduleSlot(ScheduleSlot slot) const = 0;
    /// Where the class goes after its next stay in the area that begins after `time`, unless that is home.
    virtual std::optional<AreaId> NextAreaAfterGivenAreaAndTime(AreaId areaId, TimeSpan time) const = 0;
    /// The slot that the class is in or heading to. After the day's last, that is the first again.
    virtual rx::ReadOnlyProperty<ScheduleSlot> CurrentNonNoneScheduleSlotByGameTime() const = 0;
};

struct ClassScheduleDeps {
    IQuorvelSchedule& _quorvelSchedule;
    IGameTimeProvider& _gameTimeProvider;
};

class ClassSchedule final : public IClassSchedule, private ClassScheduleDeps {
public:
    using Deps = ClassScheduleDeps;
    ClassSchedule(Deps deps, ClassRoute route, const ScheduleDto& schedule, IDisposer& disposer);

    homeroom::ClassId ClassId() const override { return _route.ClassId; }
    const std::vector<AreaId>& AreasInSchedule() const override { return _route.Areas; }
    const std::vector<ScheduleSlot>& SlotsInSchedule() const override { return _slots; }
    AreaId AreaFromScheduleSlot(ScheduleSlot slot) const override;
    std::optional<AreaId> NextAreaAfterGivenAreaAndTime(AreaId areaId, TimeSpan time) const override;
    rx::ReadOnlyProperty<ScheduleSlot> CurrentNonNoneScheduleSlotByGameTime() const override { return _currentSlot; }

private:
    ScheduleSlot SlotAt(TimeSpan timeOfDay) const;

    ClassRoute _route;
    const ScheduleDto& _schedule;
    std::vector<ScheduleSlot> _slots;
    rx::ReadOnlyProperty<ScheduleSlot> _currentSlot;
};

}  // namespace homeroom
