/*
 * Assigns teachers to areas by writing the AssignedArea of their persistence entries. It keeps no
 * list of its own: a teacher is unassigned while that value is AreaGlossary::None, and StaffWhere
 * filters on it. Assign also updates the area's construction state, while Replace only exchanges
 * two values.
 */
#include "game/characters/staff/staff_area_assignments_model.h"

#include "core/logging/guard.h"
#include "game/areas/construction/constructable_area_persistence.h"
#include "game/characters/staff/staff_persistence.h"

namespace homeroom {

void StaffAreaAssignmentsModel::Assign(Guid staffId, AreaId areaId) {
    const auto assignedArea = Resolve(staffId).AssignedArea();
    // The teacher's present area passes too, so repeating an assignment is no error.
    const bool isFree = assignedArea.Value() == AreaGlossary::None || assignedArea.Value() == areaId;
    if (!Guard::IsTrue(isFree, "staff.AssignedArea.Value == AreaGlossary.None", staffId)) return;

    if (const IStaffPersistence* previous = _staffPersistenceRepository.ByAssignedArea(areaId)) {
        // Cleared before the new value is set, so the area does not have two teachers even for a
        // moment.
        previous->AssignedArea().SetValue(AreaGlossary::None);
    }
    assignedArea.SetValue(areaId);
    _constructionPersistenceRepository.ByIdOrCreate(areaId).ConstructionState.SetValue(
        ConstructionStatus::HasStaffAssigned);
}

void StaffAreaAssignmentsModel::Replace(Guid staffId, AreaId areaId) {
    // Looked up before anything is written, because afterwards the incoming teacher would match
    // the area as well.
    const IStaffPersistence* outgoing = _staffPersistenceRepository.ByAssignedArea(areaId);
    if (!outgoing) {
        throw InvalidOperationException("Should not call Replace, since there is no other staff to replace.");
    }
    const auto incomingArea = Resolve(staffId).AssignedArea();
    if (!Guard::IsFalse(areaId == AreaGlossary::None, "areaFrom == AreaGlossary.None")) return;

    const AreaId formerArea = incomingArea.Value();
    incomingArea.SetValue(areaId);
    // If A works in area 1 and B in area 2, replacing with A in area 2 sends B to area 1. Had A
    // been unassigned, B would become so.
    outgoing->AssignedArea().SetValue(formerArea);
}

std::vector<IStaffPersistence*> StaffAreaAssignmentsModel::StaffWhere(bool isAssigned) const {
    std::vector<IStaffPersistence*> staff;
    for (const auto& teacher : _staffPersistenceRepository.Elements()) {
        if ((teacher->AssignedArea().Value() != AreaGlossary::None) == isAssigned) staff.push_back(teacher.get());
    }
    return staff;
}

IStaffPersistence& StaffAreaAssignmentsModel::Resolve(Guid staffId) const {
    Guard::IsTrue(_staffPersistenceRepository.Contains(staffId), "_staffPersistenceRepository.Contains(staffId)");
    return _staffPersistenceRepository.ById(staffId);
}

}  // namespace homeroom
