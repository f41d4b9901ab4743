/*
 * Behaviour-tree leaves that decide, test or await where a character means to go. Most write to
 * the character model and succeed in the same execution, while the waiting ones pass a stream to
 * SucceedOn. A schedule must be set before a node reads areas from it, because ScheduledAreas
 * throws without one. Areas taken one by one travel through NextIntention on the blackboard, where
 * one node stores and another consumes.
 */
#include "game/characters/behaviour/nodes/intention_nodes.h"

#include "game/areas/startup/areas_model.h"
#include "game/characters/behaviour/nodes/character_blackboard.h"
#include "game/characters/character/character_model.h"
#include "game/school_day/schedules/class_schedule.h"
#include "game/school_day/schedules/class_schedule_pool.h"

namespace homeroom {
namespace {

const AreaIds& ScheduledAreas(const ICharacterModel& character) {
    const IClassSchedule* schedule = character.CurrentSchedule().Value().get();
    if (!schedule) throw InvalidOperationException("No schedule was set for " + character.EntityId().ToString());
    return schedule->AreasInSchedule();
}

}  // namespace

void SetCharacterIntentionNode::OnExecute() {
    _character.SetIntention(_area);
    Succeed();
}

// An index past the end throws out of at() instead of failing the node.
void SetCharacterIntentionByScheduleNode::OnExecute() {
    _character.SetIntention(ScheduledAreas(_character).at(_index));
    Succeed();
}

void SetCharacterIntentionFromBlackboardNode::OnExecute() {
    _character.SetIntention(_blackboard.NextIntention.Consume());
    Succeed();
}

void SetCharacterOverrideIntentionNode::OnExecute() {
    _character.SetOverrideIntention(_area);
    Succeed();
}

void SetCharacterStateNode::OnExecute() {
    _character.SetState(_state);
    Succeed();
}

void CheckIfCharacterIntentionIsNode::OnExecute() {
    SucceedIf(Contains(_areas, _character.CurrentCombinedIntention().Value()));
}

// The override is looked at when the change arrives. A change that falls under an override is
// dropped, and lifting the override later does not replay it.
void WaitUntilCharacterIntentionChangesNode::OnExecute() {
    const auto isInForce = [this] { return !_character.CurrentOverridingIntention().Value(); };
    SucceedOn(_character.CurrentIntention().Changes().Where(isInForce).AsUnit());
}

void SetStudentScheduleNode::OnExecute() {
    auto schedule = _schedules.ScheduleByStudent(_character.EntityId());
    if (!schedule) return Fail();
    _character.SetSchedule(std::move(schedule));
    Succeed();
}

// The position survives from one execution to the next and returns to 0 on start. With three
// areas, three executions store indexes 0, 1 and 2, and the fourth fails without touching the
// blackboard.
void GetNextItemInScheduleFallibleNode::OnExecute() {
    const AreaIds& areas = ScheduledAreas(_character);
    if (_position >= areas.size()) return Fail();
    _blackboard.NextIntention.Store(areas[_position++]);
    Succeed();
}

void WaitForPeriodReleaseNode::OnExecute() {
    SucceedOn(_character.ReleaseFromPeriod());
}

}  // namespace homeroom
