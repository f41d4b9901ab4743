#pragma once

#include <vector>

#include "game/areas/ids/area_id.h"
#include "game/school_day/ids/class_id.h"
#include "game/school_day/schedules/classroom_count.h"
#include "game/school_day/schedules/schedule_slot.h"
#include "platform/base/ordered_map.h"

namespace homeroom {

/// A day's periods. Their order is that of every class's route.
using PeriodSchedule = OrderedMap<ScheduleSlot, PeriodInterval>;

/// The school day with a certain number of classrooms.
struct ScheduleDto {
    homeroom::ClassroomCount ClassroomCount = homeroom::ClassroomCount::Count0;
    PeriodInterval DayDuration;
    PeriodSchedule ScheduleEntries;
    std::vector<ClassId> ClassIds;
    /// The order in which the classes go round the classrooms, each named by the slot that it is paired with.
    std::vector<ScheduleSlot> OptimizedClassSequence;
    JSON_FIELDS(ClassroomCount, DayDuration, ScheduleEntries, ClassIds, OptimizedClassSequence);

    void Validate() const;
};

/// The areas that serve a group of slots.
struct ScheduleSlotsToAreasDto {
    std::vector<ScheduleSlot> Slots;
    std::vector<AreaId> Areas;
    JSON_FIELDS(Slots, Areas);

    void Validate() const { json::Require(!Areas.empty(), "a group of slots needs an area"); }
};

struct SchoolSchedulesConfig {
    std::vector<ScheduleDto> Schedules;
    std::vector<ScheduleSlotsToAreasDto> ScheduleSlotsToAreas;
    std::vector<ScheduleSlot> ClassScheduleSlots;
    AreaId Wc;
    JSON_FIELDS(Schedules, ScheduleSlotsToAreas, ClassScheduleSlots, Wc);

    /// Throws `ArgumentOutOfRangeException`.
    const ScheduleDto& ScheduleByClassroomCount(ClassroomCount count) const;
};

}  // namespace homeroom
