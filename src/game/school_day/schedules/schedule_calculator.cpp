/*
 * Turns a schedule into one route per class. If the sequence holds the marker for fixed
 * timetables, the school and the number of classes pick a ready-made table. Otherwise the groups
 * are first put in the sequence's order, and each class then walks through their areas, one step
 * per entry. The groups are prepared once for all classes, while the walking positions belong to a
 * single class.
 */
#include "game/school_day/schedules/schedule_calculator.h"

#include "extensions/enumerable_extensions.h"
#include "platform/text/strings.h"

namespace homeroom::ScheduleCalculator {
namespace {

using Groups = std::vector<ScheduleSlotsToAreasDto>;

bool Contains(const std::vector<ScheduleSlot>& slots, ScheduleSlot slot) {
    return std::ranges::find(slots, slot) != slots.end();
}

/// Two rings of classrooms, one for the morning and one for the afternoon. Only the first school has such timetables.
std::vector<ClassRoute> DoubleLoopRoutes(const std::vector<ClassId>& classes) {
    using namespace ClassGlossary;
    using namespace AreaGlossary;
    constexpr AreaId r1 = Classroom1, r2 = Classroom2, r3 = Classroom3, r4 = Classroom4, r5 = Classroom5,
                     r6 = Classroom6, hall = Hallway1, lunch = Cafeteria1;

    const bool isFirstSchool =
        std::ranges::all_of(classes, [](ClassId id) { return id.SchoolId == SchoolGlossary::FirstSchool; });
    // Read down a column: at no step do two classes share a classroom. Classes A, B and C go round
    // rooms 1, 4 and 5 before lunch and 2, 3 and 6 after it; D, E and F do the opposite. The ten
    // areas are fixed, whatever entries the schedule has.
    if (isFirstSchool && classes.size() == 6) {
        return {{FirstSchool_C, {r1, r4, hall, r5, lunch, r2, hall, r3, r6, BusStop}},
                {FirstSchool_B, {r4, r5, hall, r1, lunch, r3, hall, r6, r2, BusStop}},
                {FirstSchool_A, {r5, r1, hall, r4, lunch, r6, hall, r2, r3, BusStop}},
                {FirstSchool_F, {r2, r3, hall, r6, lunch, r1, hall, r4, r5, BusStop}},
                {FirstSchool_E, {r3, r6, hall, r2, lunch, r4, hall, r5, r1, BusStop}},
                {FirstSchool_D, {r6, r2, hall, r3, lunch, r5, hall, r1, r4, BusStop}}};
    }
    if (isFirstSchool && classes.size() == 4) {
        return {{FirstSchool_A, {r1, hall, r4, lunch, r2, hall, r3, BusStop}},
                {FirstSchool_B, {r4, hall, r1, lunch, r3, hall, r2, BusStop}},
                {FirstSchool_C, {r2, hall, r3, lunch, r1, hall, r4, BusStop}},
                {FirstSchool_D, {r3, hall, r2, lunch, r4, hall, r1, BusStop}}};
    }
    const auto names = ToVector(classes | std::views::transform(&ClassId::ToString));
    throw InvalidOperationException("DoubleLoopSpecialCase not handled for classes: " + text::Join(", ", names));
}

/// A group that holds all of `sequence` is cut down to those slots and their areas, in that order.
ScheduleSlotsToAreasDto Reorder(const ScheduleSlotsToAreasDto& group, const std::vector<ScheduleSlot>& sequence) {
    const auto isInGroup = [&](ScheduleSlot slot) { return Contains(group.Slots, slot); };
    // A partial match leaves the group alone, so a sequence of lessons does not disturb a group
    // that holds just the lunch break.
    if (sequence.empty() || !std::ranges::all_of(sequence, isInGroup)) return group;

    ScheduleSlotsToAreasDto reordered{sequence, {}};
    for (const ScheduleSlot slot : sequence) {
        // Slots and areas are paired by position: with Class1, Class2, Class3 on areas 1, 2, 3,
        // the sequence Class1, Class3, Class2 gives areas 1, 3, 2.
        reordered.Areas.push_back(group.Areas.at(IndexOf(group.Slots, slot)));
    }
    return reordered;
}

size_t GroupIndexOf(const Groups& groups, ScheduleSlot slot) {
    const auto found = std::ranges::find_if(groups, [&](const auto& group) { return Contains(group.Slots, slot); });
    if (found == groups.end()) {
        throw ArgumentOutOfRangeException("No grouping found for scheduleSlot: " + ToString(slot));
    }
    return found - groups.begin();
}

std::vector<AreaId> RouteOf(size_t classIndex, const ScheduleDto& schedule, const Groups& groups) {
    // Each group keeps its own position, so a break between two lessons does not move the class on
    // in the classroom ring.
    std::vector<size_t> offsets(groups.size(), classIndex);
    std::vector<AreaId> route;
    for (const auto& [slot, interval] : schedule.ScheduleEntries) {
        const size_t group = GroupIndexOf(groups, slot);
        const auto& areas = groups[group].Areas;
        size_t& offset = offsets[group];
        // The ring ends at the smaller of the two counts, so that three classes never enter a
        // fourth area: class index 1 gets areas 1, 2, 0, 1. A group with one area sends every
        // class there.
        if (offset >= areas.size() || offset >= schedule.ClassIds.size()) offset = 0;
        route.push_back(areas.at(offset++));
    }
    return route;
}

}  // namespace

std::vector<ClassRoute> CalculateScheduleRoutes(const ScheduleDto& schedule, const Groups& groupings) {
    const auto& sequence = schedule.OptimizedClassSequence;
    if (Contains(sequence, ScheduleSlot::DoubleLoopSpecialCase)) return DoubleLoopRoutes(schedule.ClassIds);

    Groups groups;
    for (const auto& group : groupings) {
        groups.push_back(Reorder(group, sequence));
    }
    std::vector<ClassRoute> routes;
    for (size_t index = 0; index < schedule.ClassIds.size(); ++index) {
        routes.push_back({schedule.ClassIds[index], RouteOf(index, schedule, groups)});
    }
    // The index follows `ClassIds`, so the sorting has to come after the routes are made. The
    // first route is then that of the lowest class value, which need not be the first id listed.
    std::ranges::stable_sort(routes, {}, [](const ClassRoute& route) { return route.ClassId.ClassValue; });
    return routes;
}

}  // namespace homeroom::ScheduleCalculator
