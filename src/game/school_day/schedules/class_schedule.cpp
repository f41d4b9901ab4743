/*
 * Tells where one class is due during the day by pairing the areas of its route with the slots of
 * the schedule. Both lists are matched by index, so they must keep the same order and length.
 */
#include "game/school_day/schedules/class_schedule.h"

#include "extensions/enumerable_extensions.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/schedules/quorvel_schedule.h"
#include "platform/text/format.h"

namespace homeroom {

// The schedule is kept by reference and has to outlive this object, while the route and the slots
// are its own copies.
ClassSchedule::ClassSchedule(Deps deps, ClassRoute route, const ScheduleDto& schedule, IDisposer& disposer)
    : Deps(deps),
      _route(std::move(route)),
      _schedule(schedule),
      _slots(ToVector(schedule.ScheduleEntries | std::views::keys)) {
    // The period is only the trigger and its value is ignored: between periods it is `None`, while
    // `SlotAt` already names the slot that comes next.
    _currentSlot = _quorvelSchedule.CurrentPeriod()
                       .Select([this] { return SlotAt(_gameTimeProvider.CurrentTime().Value().TimeOfDay()); })
                       .ToReadOnlyProperty(disposer);
}

AreaId ClassSchedule::AreaFromScheduleSlot(ScheduleSlot slot) const {
    const int index = IndexOf(_slots, slot);
    if (index < 0) {
        throw ArgumentOutOfRangeException(
            text::Format("AreaFromScheduleSlot could not return area for slot {0} and class {1}:{2}", slot,
                         _schedule.ClassroomCount, _route.ClassId));
    }
    return _route.Areas.at(index);
}

// With area A from 9:00 and B from 10:00, asking for A at 8:30 gives B. At 9:00 sharp that stay in
// A has already begun and no longer counts, so the result is empty unless A comes again later.
std::optional<AreaId> ClassSchedule::NextAreaAfterGivenAreaAndTime(AreaId areaId, TimeSpan time) const {
    bool followsArea = false;
    for (const auto& [slot, interval] : _schedule.ScheduleEntries) {
        if (interval.In <= time) continue;
        const AreaId area = AreaFromScheduleSlot(slot);
        if (followsArea && slot != ScheduleSlot::GoHome) return area;
        followsArea = area == areaId;
    }
    return std::nullopt;
}

// A slot is over at its `Out`: with periods from 9 to 10 and from 11 to 12, 10:00 already gives
// the second.
ScheduleSlot ClassSchedule::SlotAt(TimeSpan timeOfDay) const {
    // The configuration lists the periods in the order of the day.
    const auto unfinished =
        FirstOrEmpty(_schedule.ScheduleEntries, [&](const auto& entry) { return timeOfDay < entry.second.Out; });
    return unfinished ? unfinished->first : _slots.at(0);
}

}  // namespace homeroom
