/*
 * Gives the leaves of an area's tree their actions, which look up the schedule or the stats afresh
 * on every execution.
 */
#include "game/characters/behaviour/nodes/area_nodes.h"

#include "game/areas/attendance/area_attendance_model.h"
#include "game/areas/stats/stats_area_model.h"
#include "game/school_day/schedules/period_interval_provider.h"
#include "game/school_day/schedules/quorvel_schedule.h"

namespace homeroom {

void WaitForPeriodStartNode::OnExecute() {
    const auto period = _schedule.GetInterval(_area).GetNextStartInterval();
    if (!period) return Fail();
    // SucceedAt takes a time of day, so a start that has already passed would mean a wait until
    // tomorrow.
    SucceedAt(period->In, _gameTime);
}

void WaitForPeriodEndNode::OnExecute() {
    const auto period = _schedule.GetInterval(_area).GetNextEndInterval();
    if (!period) return Succeed();
    SucceedAt(period->Out, _gameTime);
}

void StartPeriodNode::OnExecute() {
    _attendance.SetStateActive(true);
    Succeed();
}

void EndPeriodNode::OnExecute() {
    _attendance.SetStateActive(false);
    Succeed();
}

void CheckIfAreaCanApplyStatsConditionalNode::OnExecute() {
    // Judges the value of this moment and does not wait for it to change.
    SucceedIf(_stats.CanApplyStats().Value());
}

void ApplyStatsNode::OnExecute() {
    _stats.ApplyStats();
    Succeed();
}

void WaitForAreaCoolDownNode::OnExecute() {
    SucceedAfter(TimeSpan::FromSeconds(static_cast<double>(_stats.AreaCooldown())));
}

}  // namespace homeroom
