/*
 * Makes the leaves of one area's behaviour tree and hands each the collaborators it needs. The
 * constructor looks up the area's stats and attendance models once, and the leaves that work on
 * them share those two objects. The two period waits are given the area id and the disposer
 * instead.
 */
#include "game/characters/behaviour/providers/area_node_provider.h"

#include "game/areas/attendance/area_attendance_model.h"
#include "game/areas/stats/stats_area_model.h"

namespace homeroom {

// The `Deps` base is initialised before the members, so both pools are already usable in the two
// lookups.
SchoolAreaBehaviorNodeProvider::SchoolAreaBehaviorNodeProvider(Deps deps, IDisposer& disposer, AreaId area)
    : Deps(deps),
      _disposer(disposer),
      _area(area),
      _stats(_statsAreas.StatsAreaById(area)),
      _attendance(_attendances.AreaAttendanceById(area)) {}

NodePtr SchoolAreaBehaviorNodeProvider::WaitToStartPeriod() const {
    return std::make_shared<WaitForPeriodStartNode>(_periodWait.Value, _disposer, _area);
}

NodePtr SchoolAreaBehaviorNodeProvider::StartPeriod() const {
    return std::make_shared<StartPeriodNode>(_attendance);
}

NodePtr SchoolAreaBehaviorNodeProvider::WaitUntilPeriodEnd() const {
    return std::make_shared<WaitForPeriodEndNode>(_periodWait.Value, _disposer, _area);
}

NodePtr SchoolAreaBehaviorNodeProvider::EndPeriod() const {
    return std::make_shared<EndPeriodNode>(_attendance);
}

NodePtr SchoolAreaBehaviorNodeProvider::CheckIfAreaCanApplyStats() const {
    return std::make_shared<CheckIfAreaCanApplyStatsConditionalNode>(_stats);
}

NodePtr SchoolAreaBehaviorNodeProvider::ApplyStats() const {
    return std::make_shared<ApplyStatsNode>(_stats);
}

// The clock is borrowed from the nested dependencies of the period waits, so a change to that
// struct reaches this leaf too.
NodePtr SchoolAreaBehaviorNodeProvider::WaitForAreaCoolDown() const {
    return std::make_shared<WaitForAreaCoolDownNode>(_disposer, _periodWait.Value._gameClock, _stats);
}

}  // namespace homeroom
