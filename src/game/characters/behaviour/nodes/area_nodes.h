/*
 * Declares the leaves from which an area's tree is built: waits for periods and the cooldown, and
 * steps that act on attendance and stats. The waits leave the timing to TimedWaitNode and only
 * tell it when to end, while the other leaves finish within OnExecute. All of them keep references
 * to their services, which must outlive them.
 */
#pragma once

#include "game/areas/ids/area_id.h"
#include "game/characters/behaviour/nodes/generic_nodes.h"
#include "game/school_day/clock/game_virtual_time_provider.h"

namespace homeroom {

class IAreaAttendanceModel;
class IQuorvelSchedule;
class IStatsAreaModel;

// The game clock measures how long a wait lasts; the game time gives the time of day from which
// its length is worked out.
struct PeriodWaitNodeDeps {
    const GameVirtualTimeProvider& _gameClock;
    const IGameTimeProvider& _gameTime;
    const IQuorvelSchedule& _schedule;
};

/// Fails if the area has no further period today.
class WaitForPeriodStartNode final : public TimedWaitNode, private PeriodWaitNodeDeps {
public:
    using Deps = PeriodWaitNodeDeps;
    // The base reads the clock from the parameter, because the Deps base is initialized after it.
    WaitForPeriodStartNode(Deps deps, IDisposer& disposer, AreaId area)
        : TimedWaitNode(disposer, deps._gameClock), Deps(deps), _area(area) {}

private:
    void OnExecute() override;

    AreaId _area;
};

/// Succeeds at once if the area has no further period today.
class WaitForPeriodEndNode final : public TimedWaitNode, private PeriodWaitNodeDeps {
public:
    using Deps = PeriodWaitNodeDeps;
    WaitForPeriodEndNode(Deps deps, IDisposer& disposer, AreaId area)
        : TimedWaitNode(disposer, deps._gameClock), Deps(deps), _area(area) {}

private:
    void OnExecute() override;

    AreaId _area;
};

class StartPeriodNode final : public AbstractBaseNode {
public:
    explicit StartPeriodNode(IAreaAttendanceModel& attendance) : _attendance(attendance) {}

private:
    void OnExecute() override;

    IAreaAttendanceModel& _attendance;
};

/// Releases the area's students, and has the attendance restart the tree.
class EndPeriodNode final : public AbstractBaseNode {
public:
    explicit EndPeriodNode(IAreaAttendanceModel& attendance) : _attendance(attendance) {}

private:
    void OnExecute() override;

    IAreaAttendanceModel& _attendance;
};

// ApplyStatsNode does not check this itself, so a tree that needs the check has to run this node
// first.
class CheckIfAreaCanApplyStatsConditionalNode final : public AbstractBaseNode {
public:
    explicit CheckIfAreaCanApplyStatsConditionalNode(const IStatsAreaModel& stats) : _stats(stats) {}

private:
    void OnExecute() override;

    const IStatsAreaModel& _stats;
};

class ApplyStatsNode final : public AbstractBaseNode {
public:
    explicit ApplyStatsNode(IStatsAreaModel& stats) : _stats(stats) {}

private:
    void OnExecute() override;

    IStatsAreaModel& _stats;
};

// The cooldown is read when the wait begins, so a later change does not affect a wait under way.
class WaitForAreaCoolDownNode final : public TimedWaitNode {
public:
    WaitForAreaCoolDownNode(IDisposer& disposer, const IVirtualTimeProvider& clock, const IStatsAreaModel& stats)
        : TimedWaitNode(disposer, clock), _stats(stats) {}

private:
    void OnExecute() override;

    const IStatsAreaModel& _stats;
};

}  // namespace homeroom
