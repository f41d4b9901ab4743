#pragma once

#include "game/characters/character/character_controller.h"
#include "platform/base/guid.h"

namespace homeroom {

class ICharacterViewLifetimeRepository;
class IStaffBehaviourModelRepository;
class IStaffRepository;
class IStaffViewPool;
class SpawnLocationView;
struct LevelLayout;

class IStaffSpawner {
public:
    virtual ~IStaffSpawner() = default;

    /// Puts a teacher or cook into the world: in the street in the morning, later in the teachers' room.
    virtual void Spawn(Guid id) = 0;
};

struct StaffSpawnerDeps {
    ICharacterViewLifetimeRepository& _viewLifetimes;
    IStaffRepository& _staff;
    IStaffBehaviourModelRepository& _behaviourModels;
    IStaffViewPool& _viewPool;
    IQuorvelSchedule& _schedule;
    SpawnLocationView& _spawnLocations;
    const LevelLayout& _level;
    const SchoolAreasConfig& _areasConfig;
    CharacterController::Factory _controllerFactory;
};

class StaffSpawner final : public IStaffSpawner, private StaffSpawnerDeps {
public:
    using Deps = StaffSpawnerDeps;
    explicit StaffSpawner(Deps deps) : Deps(deps) {}

    void Spawn(Guid id) override;
};

}  // namespace homeroom
