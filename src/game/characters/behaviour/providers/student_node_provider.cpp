/*
 * Makes the leaves around one student's stats. The constructor finds the student's stat model by
 * entity id and keeps a reference to it for the condition leaves. Leaves that reduce happiness or
 * deliver area stats come from injected factories and are given the actor instead.
 */
#include "game/characters/behaviour/providers/student_node_provider.h"

#include "game/characters/character/character_model.h"
#include "game/characters/stats/student_stat_model.h"

namespace homeroom {

// The lookup runs once, so the student's model has to exist before the provider is made.
StudentStatBehaviourNodeProvider::StudentStatBehaviourNodeProvider(Deps deps, const Actor& actor)
    : Deps(deps), _actor(actor), _stats(_statModels.ById(actor.Character.EntityId())) {}

NodePtr StudentStatBehaviourNodeProvider::ReduceHappiness(float amount) const {
    return _reduceHappinessFactory.Create(_actor, amount);
}

NodePtr StudentStatBehaviourNodeProvider::DeliverInstantAreaStats(AreaId area) const {
    return _deliverStatsFactory.Create(_actor, area);
}

// The node works for any `StudentStatKind`; this method fixes it to happiness. The limit for "too
// low" is not set here.
NodePtr StudentStatBehaviourNodeProvider::CheckIfHappinessIsTooLow() const {
    return std::make_shared<CheckIfStatIsToLowConditionalNode>(_stats, StudentStatKind::Happiness);
}

NodePtr StudentStatBehaviourNodeProvider::CheckIfCurrentOverrideCanBeRemoved() const {
    return std::make_shared<CheckIfCurrentOverrideCanBeRemovedConditionalNode>(_actor, _stats, _areas, _descriptions);
}

NodePtr StudentStatBehaviourNodeProvider::WaitUntilDespawn() const {
    return std::make_shared<WaitUntilDespawnNode>(_actor, _viewLifetimes);
}

}  // namespace homeroom
