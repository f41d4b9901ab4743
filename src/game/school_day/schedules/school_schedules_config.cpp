/*
 * Checks a schedule's times and finds the schedule for a number of classrooms. The checks walk the
 * entries in their stored order, each measured against the end of the one before.
 */
#include "game/school_day/schedules/school_schedules_config.h"

#include "extensions/enumerable_extensions.h"

namespace homeroom {
namespace {

/// The daily cycle looks for the day's start and end within an hour of each, and never across midnight.
constexpr TimeSpan WatchWindow(1, 0, 0);
constexpr TimeSpan Midnight(24, 0, 0);

}  // namespace

void ScheduleDto::Validate() const {
    json::Require(!ClassIds.empty(), "a schedule needs a class");
    json::Require(DayDuration.In + WatchWindow < DayDuration.Out, "a day has to last longer than an hour");
    // The latest end allowed is 23:00.
    json::Require(DayDuration.Out + WatchWindow <= Midnight, "a day has to end an hour before midnight");

    TimeSpan earliest = DayDuration.In;
    for (const auto& [slot, interval] : ScheduleEntries) {
        // Strictly later, so periods need a gap: after one that ends at 09:00, the next cannot
        // begin at 09:00. The first needs a gap after the day's start too.
        json::Require(interval.In > earliest, ToString(slot) + " has to begin after what comes before it");
        earliest = interval.Out;
    }
    json::Require(earliest < DayDuration.Out, "the last period has to end before the day does");
}

const ScheduleDto& SchoolSchedulesConfig::ScheduleByClassroomCount(ClassroomCount count) const {
    return FirstOrThrow(
        Schedules, [&](const ScheduleDto& schedule) { return schedule.ClassroomCount == count; },
        [&] { return "No Schedule for this class count setup " + ToString(count); });
}

}  // namespace homeroom
