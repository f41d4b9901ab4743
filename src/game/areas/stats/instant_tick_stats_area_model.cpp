/*
 * Applies an area's stats to a single student on request, through a delivery model that is made on
 * the area's first use and kept for later calls.
 */
#include "game/areas/stats/instant_tick_stats_area_model.h"

#include "game/areas/stats/student_stat_delivery_model.h"
#include "game/characters/character/character_model.h"
#include "game/characters/students/students_repository.h"

namespace homeroom {

void InstantTickStatsAreaModel::ApplyAreaStatsToStudent(Guid studentId, AreaId areaId) {
    StudentEntity& student = _students.StudentById(studentId);
    // A new area gets an empty entry here, and the reference lets the next line fill it in place.
    auto& delivery = _deliveries[areaId];
    if (!delivery) delivery = _deliveryFactory.Create(areaId, _disposer);
    delivery->ApplyStatsToStudent(student);
    student.Character.TriggerAreaIndicator(areaId);
}

}  // namespace homeroom
