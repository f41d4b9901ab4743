/*
 * Decides when the students managed by an area receive its stats. One kind serves everyone present
 * at each ApplyStats, while the other ignores that call and serves each student on leaving. Both
 * share a base that looks up the area's description and attendance and owns the delivery model.
 */
#include "game/areas/stats/stats_area_kinds.h"

#include "game/areas/attendance/area_attendance_model.h"
#include "game/characters/character/character_model.h"
#include "game/characters/students/students_repository.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {

AttendedStatsAreaModel::AttendedStatsAreaModel(Deps deps, AreaId id, IDisposer& disposer)
    : _description(deps._descriptions.StatsAreaDescriptionById(id)),
      _attendance(deps._attendances.AreaAttendanceById(id)),
      _delivery(deps._deliveryDeps.Value, id, disposer) {}

AreaId AttendedStatsAreaModel::Id() const {
    return _attendance.Id();
}

int64_t AttendedStatsAreaModel::AreaCooldown() const {
    return _description.StatsDeliveryCooldown;
}

rx::ReadOnlyProperty<bool> AttendedStatsAreaModel::CanApplyStats() const {
    // Either constantly true or the attendance's own property, which follows the period.
    return _description.AppliesStatsOutsideOfSchedule ? rx::ReadOnlyProperty(true) : _attendance.IsPeriodActive();
}

void WhileActivePeriodStatsAreaModel::ApplyStats() {
    // Loops over a snapshot, so a student who joins or leaves during delivery doesn't disturb the
    // iteration.
    for (const auto& student : _attendance.StudentsManaged().Snapshot()) {
        _delivery.ApplyStatsToStudent(*student);
    }
}

OnPeriodEndStatsAreaModel::OnPeriodEndStatsAreaModel(Deps deps, AreaId id, IDisposer& disposer)
    : AttendedStatsAreaModel(deps, id, disposer) {
    const auto& students = _attendance.StudentsManaged();
    students.ObserveAdd()
        .Subscribe([this](const auto& arrived) {
            // Keyed by the student's address; OnLeft removes the entry again, so none outlasts the
            // visit.
            _itemsOnArrival[arrived.Value.get()] = arrived.Value->Character.CurrentInteractionItemId();
        })
        .AddTo(disposer);
    students.ObserveRemove().Subscribe([this](const auto& left) { OnLeft(*left.Value); }).AddTo(disposer);
}

void OnPeriodEndStatsAreaModel::OnLeft(StudentEntity& student) {
    const auto isOurs = [this](const std::optional<AreaItemId>& item) { return item && item->AreaId == Id(); };
    // The current item counts if it is in this area. A student who arrived at an item here but
    // already holds a desk in the next room is credited with the item from arrival.
    auto item = student.Character.CurrentInteractionItemId();
    if (!isOurs(item)) item = _itemsOnArrival[&student];
    // Must follow the lookup above, which reads this entry and adds an empty one for a student
    // without a recorded arrival.
    _itemsOnArrival.erase(&student);
    // If neither item belongs to this area, the stats are delivered without an item.
    _delivery.ApplyStatsToStudent(student, isOurs(item) ? item : std::nullopt);
}

}  // namespace homeroom
