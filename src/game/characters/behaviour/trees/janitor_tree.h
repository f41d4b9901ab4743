/*
 * Offers the factory for janitor trees, with `JanitorTree` only declared so that its dependencies
 * stay in the source file.
 */
#pragma once

#include "game/characters/behaviour/behaviour_factories.h"
#include "platform/di/deps.h"

namespace homeroom {

class JanitorTree;

class JanitorBehaviourTreeFactory final : public IJanitorBehaviourTreeFactory {
public:
    struct Deps {
        di::Factory<JanitorTree, Guid> _treeFactory;
    };
    explicit JanitorBehaviourTreeFactory(Deps deps) : _deps(deps) {}

    IBehaviourTreeModel& Create(Guid id) override;

private:
    Deps _deps;
};

}  // namespace homeroom
