#pragma once

#include "game/characters/behaviour/nodes/staff_nodes.h"

namespace homeroom {

struct StaffBehaviourNodeProviderDeps {
    const IStaffPersistenceRepository& _teachers;
    const IQuorvelAreasModel& _areas;
    const IConstructableAreaModelRepository& _constructions;
    ITutorialPoolPersistence& _tutorials;
    IJanitorsTrashModel& _trash;
};

/// The leaves that only a teacher or a janitor needs. Every call makes a new one.
class StaffBehaviourNodeProvider final : private StaffBehaviourNodeProviderDeps {
public:
    using Deps = StaffBehaviourNodeProviderDeps;
    StaffBehaviourNodeProvider(Deps deps, const Actor& actor) : Deps(deps), _actor(actor) {}

    NodePtr StoreAssignedAreaAsNextIntention() const;
    NodePtr CheckIfAreaUnlocked(AreaId area) const;
    NodePtr RequestTrashToClean() const;
    NodePtr CleanAssignedTrash() const;

private:
    Actor _actor;
};

}  // namespace homeroom
