/*
 * Offers the factory that creates a staff member's behaviours by id, with `StaffTrees` only
 * declared to keep its dependencies in the source file.
 */
#pragma once

#include "game/characters/behaviour/behaviour_factories.h"
#include "platform/di/deps.h"

namespace homeroom {

class StaffTrees;

class StaffBehaviourFactory final : public IStaffBehaviourFactory {
public:
    struct Deps {
        di::Factory<StaffTrees, Guid> _treesFactory;
    };
    explicit StaffBehaviourFactory(Deps deps) : _deps(deps) {}

    IStaffBehaviourWrapper& CreateBehaviours(Guid id) override;

private:
    Deps _deps;
};

}  // namespace homeroom
