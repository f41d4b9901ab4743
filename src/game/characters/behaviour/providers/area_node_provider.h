/*
 * Declares the factory for one area's leaves and the struct of services it is built from. The
 * struct is a private base, so its fields read like the class's own members, while callers see
 * only the `Deps` alias and the methods.
 */
#pragma once

#include "game/characters/behaviour/nodes/area_nodes.h"
#include "platform/di/deps.h"

namespace homeroom {

class IAreaAttendanceModelPool;
class IStatsAreaModelPool;

struct SchoolAreaBehaviorNodeProviderDeps {
    const IStatsAreaModelPool& _statsAreas;
    const IAreaAttendanceModelPool& _attendances;
    di::Nested<PeriodWaitNodeDeps> _periodWait;
};

/// The leaves of one area's tree. Every call makes a new one.
class SchoolAreaBehaviorNodeProvider final : private SchoolAreaBehaviorNodeProviderDeps {
public:
    using Deps = SchoolAreaBehaviorNodeProviderDeps;
    SchoolAreaBehaviorNodeProvider(Deps deps, IDisposer& disposer, AreaId area);

    NodePtr WaitToStartPeriod() const;
    NodePtr StartPeriod() const;
    NodePtr WaitUntilPeriodEnd() const;
    NodePtr EndPeriod() const;
    NodePtr CheckIfAreaCanApplyStats() const;
    NodePtr ApplyStats() const;
    NodePtr WaitForAreaCoolDown() const;

private:
    IDisposer& _disposer;
    AreaId _area;
    // Bound once in the constructor and never rebound, so the model has to outlive this provider.
    IStatsAreaModel& _stats;
    IAreaAttendanceModel& _attendance;
};

}  // namespace homeroom
