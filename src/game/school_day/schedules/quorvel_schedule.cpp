/*
 * Plans the school's day for the present classroom count and tracks which period the clock is in.
 * A plan is made at initialization, at each day's end, and at a day's start if the count has
 * changed since the last plan. Planning publishes the schedule's entries and rebuilds the map from
 * areas to their periods; each new time from the clock is then looked up in the published entries.
 */
#include "game/school_day/schedules/quorvel_schedule.h"

#include "extensions/enumerable_extensions.h"
#include "game/areas/classrooms/classroom_count_model.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "game/school_day/schedules/schedule_calculator.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {

void QuorvelSchedule::Initialize() {
    // Has to run before the clock is observed: the published schedule has no value until the first
    // plan, and `UpdateCurrentPeriod` reads it.
    UpdateSchedules();
    _dailyCycleModel.EndDay().Subscribe([this] { UpdateSchedules(); }).AddTo(_disposer);
    // A classroom that gets its teacher during the night has a class in the morning.
    _dailyCycleModel.StartDay()
        .Where([this] { return _classroomCountModel.ClassroomCount().Value() != _plannedCount; })
        .Subscribe([this] { UpdateSchedules(); })
        .AddTo(_disposer);
    _gameTimeProvider.CurrentTime()
        .Subscribe([this](DateTime now) { UpdateCurrentPeriod(now.TimeOfDay()); })
        .AddTo(_disposer);
}

const IPeriodIntervalProvider& QuorvelSchedule::AnyClassInterval() const {
    // The first classroom found in the map stands for all the others.
    for (const auto& [area, periods] : _areaSchedule) {
        if (IndexOf(_areasConfig.Classrooms, area) >= 0) return periods;
    }
    throw InvalidOperationException("No classroom is on the day's schedule.");
}

const IPeriodIntervalProvider& QuorvelSchedule::GetInterval(AreaId areaId) const {
    const auto found = _areaSchedule.find(areaId);
    if (found == _areaSchedule.end()) throw ArgumentOutOfRangeException("areaId: " + areaId.ToString());
    return found->second;
}

bool QuorvelSchedule::IsClass(ScheduleSlot slot) const {
    return IndexOf(_schedulesConfig.ClassScheduleSlots, slot) >= 0;
}

void QuorvelSchedule::UpdateSchedules() {
    _beginningOfDay = true;
    _plannedCount = _classroomCountModel.ClassroomCount().Value();
    const auto& schedule = _schedulesConfig.ScheduleByClassroomCount(_plannedCount);
    const auto routes = ScheduleCalculator::CalculateScheduleRoutes(schedule, _schedulesConfig.ScheduleSlotsToAreas);
    const auto& firstRoute = FirstOrThrow(routes, [] { return "There should be at least one route!"; });
    // Notifies even when the entries equal those of the previous plan, so observers hear of each
    // replanning.
    _currentPeriodSchedule.SetValueAndForceNotify(schedule.ScheduleEntries);

    // Destroys the providers, so references from `AnyClassInterval` and `GetInterval` must not be
    // used past a replanning.
    _areaSchedule.clear();
    for (const AreaId area : firstRoute.Areas) {
        // A route can visit an area twice. The first entry is enough, because `PeriodsOf` collects
        // the area's periods from the whole day.
        _areaSchedule.try_emplace(area, _gameTimeProvider, PeriodsOf(area, schedule));
    }
    // The WC gets a single period that spans the whole day, unless the route has already given it
    // an entry.
    _areaSchedule.try_emplace(_schedulesConfig.Wc, _gameTimeProvider, std::vector{schedule.DayDuration});
}

// Takes the first group that lists the area, then the intervals of all the slots in that group. If
// the group has slots X and Z and the day runs X 9 to 10, Y 10 to 11, Z 11 to 12, the result is 9
// to 10 and 11 to 12.
std::vector<PeriodInterval> QuorvelSchedule::PeriodsOf(AreaId area, const ScheduleDto& schedule) const {
    const auto& group = FirstOrThrow(
        _schedulesConfig.ScheduleSlotsToAreas, [&](const auto& each) { return IndexOf(each.Areas, area) >= 0; },
        [&] { return "Group not found for id: " + area.ToString(); });

    std::vector<PeriodInterval> periods;
    for (const auto& [slot, interval] : schedule.ScheduleEntries) {
        if (IndexOf(group.Slots, slot) >= 0) periods.push_back(interval);
    }
    return periods;
}

void QuorvelSchedule::UpdateCurrentPeriod(TimeSpan timeOfDay) {
    const auto entry =
        FirstOrEmpty(_currentPeriodSchedule.Value(), [&](const auto& each) { return each.second.InPeriod(timeOfDay); });
    const ScheduleSlot slot = entry ? entry->first : ScheduleSlot::None;
    // Set before the two flags below, so an observer that runs during this call still sees their
    // earlier values.
    _currentPeriod.SetValue(slot);
    // A gap between periods leaves the flag as it is; only a new plan makes it true again.
    if (slot != ScheduleSlot::None) _beginningOfDay = false;
    _isClassPeriodActive.SetValue(IsClass(slot));
}

}  // namespace homeroom
