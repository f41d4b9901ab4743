/*
 * Declares the factory for one student's stat leaves and the repositories, configuration and node
 * factories it uses.
 */
#pragma once

#include "game/characters/behaviour/nodes/student_nodes.h"
#include "platform/di/deps.h"

namespace homeroom {

class IStudentStatModelRepository;

struct StudentStatBehaviourNodeProviderDeps {
    const IStudentStatModelRepository& _statModels;
    const ICharacterViewLifetimeRepository& _viewLifetimes;
    const IQuorvelAreasModel& _areas;
    const SchoolAreasConfig& _descriptions;
    // The types after the node are what `Create` is given: the actor and the amount here, the
    // actor and an area in the next one.
    di::Factory<ReduceHappinessNode, const Actor&, float> _reduceHappinessFactory;
    di::Factory<DeliverInstantAreaStatsNode, const Actor&, AreaId> _deliverStatsFactory;
};

/// The leaves that read or change one student's stats. Every call makes a new one.
class StudentStatBehaviourNodeProvider final : private StudentStatBehaviourNodeProviderDeps {
public:
    using Deps = StudentStatBehaviourNodeProviderDeps;
    StudentStatBehaviourNodeProvider(Deps deps, const Actor& actor);

    NodePtr ReduceHappiness(float amount) const;
    NodePtr DeliverInstantAreaStats(AreaId area) const;
    NodePtr CheckIfHappinessIsTooLow() const;
    NodePtr CheckIfCurrentOverrideCanBeRemoved() const;
    NodePtr WaitUntilDespawn() const;

private:
    Actor _actor;
    // Not const, although the repository it comes from is: the constness covers the repository,
    // not the models it hands out. The model has to outlive this provider.
    IStudentStatModel& _stats;
};

}  // namespace homeroom
