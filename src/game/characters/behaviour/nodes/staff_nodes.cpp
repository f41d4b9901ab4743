/*
 * Supplies the work of teachers and janitors and checks whether an area is open. Assignments and
 * claimed litter pass through the blackboard: one node stores them, and a later node consumes them
 * to set the intention, walk or clean.
 */
#include "game/characters/behaviour/nodes/staff_nodes.h"

#include "game/areas/construction/constructable_area_model.h"
#include "game/areas/startup/areas_model.h"
#include "game/areas/trash/janitors_trash_model.h"
#include "game/areas/trash/trash_item_model.h"
#include "game/characters/behaviour/nodes/character_blackboard.h"
#include "game/characters/character/character_model.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/tutorials/persistence/tutorial_persistence.h"

namespace homeroom {

void StoreAssignedAreaAsNextIntentionNode::OnExecute() {
    const Guid id = _character.EntityId();
    if (!_teachers.Contains(id)) return Fail();
    const AreaId assigned = _teachers.ById(id).AssignedArea().Value();
    // An unassigned teacher still needs somewhere to go, so None must not reach the blackboard.
    _blackboard.NextIntention.Store(assigned == AreaGlossary::None ? _areas.TeacherRoomId() : assigned);
    Succeed();
}

void CheckIfAreaUnlockedConditionalNode::OnExecute() {
    SucceedIf(_area == AreaGlossary::TeachersRoom ? _tutorials[TutorialType::StaffTutorial].IsCompleted().Value()
                                                  : _constructions.IsAreaUnlocked(_area));
}

void RequestTrashToCleanNode::OnExecute() {
    auto trash = _trash.RequestClosestTrash(_character.EntityId());
    if (!trash) return Fail();
    // The position is read first because the move below empties the local pointer.
    _blackboard.CurrentTarget.Store(trash->Position());
    _blackboard.RequestedTrash.Store(std::move(trash));
    Succeed();
}

void CleanAssignedTrashNode::OnExecute() {
    const auto trash = _blackboard.RequestedTrash.Consume();
    if (!trash || !trash->CanBeCleaned().Value()) return Fail();
    // Completion is observed before cleaning starts, so a signal raised during StartCleaning is
    // not missed. A refused start still fails the node.
    SucceedOn(trash->TrashCleaned());
    if (!trash->StartCleaning(_character.EntityId())) return Fail();
    _character.TriggerBecomeBored();
}

}  // namespace homeroom
