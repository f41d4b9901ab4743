#pragma once

#include "game/school_day/schedules/school_schedules_config.h"

namespace homeroom {

/// Where one class spends its day: an area for each of the schedule's entries.
struct ClassRoute {
    homeroom::ClassId ClassId;
    std::vector<AreaId> Areas;

    bool operator==(const ClassRoute&) const = default;
};

namespace ScheduleCalculator {

/// Within a group of slots every class starts in another of the group's areas and moves on by one for each slot, so
/// that no two share a classroom. The routes are ordered by class, unless the schedule asks for a fixed timetable.
std::vector<ClassRoute> CalculateScheduleRoutes(const ScheduleDto& schedule,
                                                const std::vector<ScheduleSlotsToAreasDto>& groupings);

}  // namespace ScheduleCalculator

}  // namespace homeroom
