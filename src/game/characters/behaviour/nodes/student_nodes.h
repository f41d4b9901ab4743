#pragma once

#include "game/areas/ids/area_id.h"
#include "game/characters/behaviour/nodes/character_node.h"

namespace homeroom {

class ICharacterViewLifetimeRepository;
class IInstantTickStatsAreaModel;
class IQuorvelAreasModel;
class IQuorvelSchedule;
class IStaffStatBonusModel;
class IStudentStatModel;
class IStudentsRepository;
enum class StudentStatKind;
struct SchoolAreasConfig;

struct ReduceHappinessNodeDeps {
    const IQuorvelSchedule& _schedule;
    const IStudentsRepository& _students;
    IStaffStatBonusModel& _staffBonuses;
};

/// Only during a lesson, and by less under a cheerful teacher. Always succeeds.
class ReduceHappinessNode final : public CharacterNode, private ReduceHappinessNodeDeps {
public:
    using Deps = ReduceHappinessNodeDeps;
    ReduceHappinessNode(Deps deps, const Actor& actor, float amount);

private:
    void OnExecute() override;

    float _amount;
};

class CheckIfStatIsToLowConditionalNode final : public AbstractBaseNode {
public:
    CheckIfStatIsToLowConditionalNode(IStudentStatModel& stats, StudentStatKind kind) : _stats(stats), _kind(kind) {}

private:
    void OnExecute() override;

    IStudentStatModel& _stats;
    StudentStatKind _kind;
};

/// Succeeds once the need behind the override is met. The way home is never given up.
class CheckIfCurrentOverrideCanBeRemovedConditionalNode final : public CharacterNode {
public:
    CheckIfCurrentOverrideCanBeRemovedConditionalNode(const Actor& actor, IStudentStatModel& stats,
                                                      const IQuorvelAreasModel& areas,
                                                      const SchoolAreasConfig& descriptions)
        : CharacterNode(actor), _stats(stats), _areas(areas), _descriptions(descriptions) {}

private:
    void OnExecute() override;

    IStudentStatModel& _stats;
    const IQuorvelAreasModel& _areas;
    const SchoolAreasConfig& _descriptions;
};

struct DeliverInstantAreaStatsNodeDeps {
    IInstantTickStatsAreaModel& _instantStats;
    const IStudentsRepository& _students;
};

class DeliverInstantAreaStatsNode final : public CharacterNode, private DeliverInstantAreaStatsNodeDeps {
public:
    using Deps = DeliverInstantAreaStatsNodeDeps;
    DeliverInstantAreaStatsNode(Deps deps, const Actor& actor, AreaId area)
        : CharacterNode(actor), Deps(deps), _area(area) {}

private:
    void OnExecute() override;

    AreaId _area;
};

/// For a character who is not in the world yet, it waits for the coming and then for the going.
class WaitUntilDespawnNode final : public CharacterNode {
public:
    WaitUntilDespawnNode(const Actor& actor, const ICharacterViewLifetimeRepository& viewLifetimes)
        : CharacterNode(actor), _viewLifetimes(viewLifetimes) {}

private:
    void OnExecute() override;

    const ICharacterViewLifetimeRepository& _viewLifetimes;
};

}  // namespace homeroom
