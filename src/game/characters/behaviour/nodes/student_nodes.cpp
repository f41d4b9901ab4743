/*
 * Links students' needs to the tree: it lowers happiness, tests stat thresholds, delivers an
 * area's stats and waits for a character to leave the world. The threshold checks read the present
 * value once and finish, so the tree must run them again to notice a change.
 */
#include "game/characters/behaviour/nodes/student_nodes.h"

#include "core/logging/guard.h"
#include "game/areas/startup/areas_model.h"
#include "game/areas/stats/instant_tick_stats_area_model.h"
#include "game/characters/character/character_model.h"
#include "game/characters/character/character_view_lifetime_repository.h"
#include "game/characters/staff/staff_stat_bonus_model.h"
#include "game/characters/stats/student_stat_model.h"
#include "game/characters/students/students_repository.h"
#include "game/school_day/schedules/quorvel_schedule.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {

ReduceHappinessNode::ReduceHappinessNode(Deps deps, const Actor& actor, float amount)
    : CharacterNode(actor), Deps(deps), _amount(amount) {
    // The amount has to be positive because OnExecute negates it. A negative one would raise
    // happiness.
    Guard::IsTrue(amount > 0, "ReduceHappinessStatsNode failed: amount > 0");
}

void ReduceHappinessNode::OnExecute() {
    const auto* student = _students.OptionalStudentById(_character.EntityId());
    if (student && _schedule.IsClassPeriodActive().Value()) {
        // The plain intention is used, so an override that sends the student elsewhere does not
        // change whose bonus applies.
        const AreaId classroom = _character.CurrentIntention().Value();
        const float bonus = _staffBonuses.StatBonusByArea(classroom, StudentStatKind::Happiness);
        // The bonus is a fraction taken off the loss. An amount of 10 with a bonus of 0.25 changes
        // happiness by -7.5, and a bonus of 1 cancels the loss.
        student->StudentStat.ModifyStatBy(StudentStatKind::Happiness, -(1 - bonus) * _amount);
    }
    Succeed();
}

void CheckIfStatIsToLowConditionalNode::OnExecute() {
    SucceedIf(_stats.GetLowerThresholdForStatReachedProperty(_kind).Value());
}

void CheckIfCurrentOverrideCanBeRemovedConditionalNode::OnExecute() {
    const auto area = _character.CurrentOverridingIntention().Value();
    // Bus stops are ruled out before the description lookup, so they are never judged by a stat.
    if (!area || Contains(_areas.BusStops(), *area)) return Fail();
    const StudentStatKind need = _descriptions.StatsAreaDescriptionById(*area).StudentStatKind;
    SucceedIf(_stats.GetFulfillmentThresholdForStatReachedProperty(need).Value());
}

void DeliverInstantAreaStatsNode::OnExecute() {
    // The day may have ended during the visit.
    const Guid id = _character.EntityId();
    if (_students.OptionalStudentById(id)) _instantStats.ApplyAreaStatsToStudent(id, _area);
    Succeed();
}

// Removals are reported for all characters, hence the filter by id. The id is captured by value
// because the filter outlives this call.
void WaitUntilDespawnNode::OnExecute() {
    const auto isOwn = [id = _character.EntityId()](const auto& removed) { return removed.Value == id; };
    SucceedOn(_viewLifetimes.Ids().ObserveRemove().Where(isOwn).AsUnit());
}

}  // namespace homeroom
