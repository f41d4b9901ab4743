/*
 * Declares the step that turns a student in the repository into a visible figure.
 * StudentsInitializer calls it for each new student, either with a bus or without one.
 */
#pragma once

#include <unordered_map>

#include "game/characters/character/character_controller.h"
#include "platform/base/guid.h"

namespace homeroom {

class IBusAreaHappinessModelRepository;
class ICharacterViewLifetimeRepository;
class IStudentBehaviourModelRepository;
class IStudentsRepository;
class IStudentStatModel;
class IStudentViewPool;
class SpawnLocationView;
class StudentStatIndicatorController;

// Held by reference, so the spawner must not outlive them; the two factories are held by value.
struct StudentsSpawnerDeps {
    Loop& _loop;
    ICharacterViewLifetimeRepository& _viewLifetimes;
    IStudentsRepository& _students;
    IStudentBehaviourModelRepository& _behaviourModels;
    IStudentViewPool& _viewPool;
    SpawnLocationView& _spawnLocations;
    IBusAreaHappinessModelRepository& _busStops;
    CharacterController::Factory _controllerFactory;
    // The last argument is the scope that the indicator lives in.
    di::Factory<StudentStatIndicatorController, const IStudentStatModel&, const CharacterView&, IDisposer&>
        _statIndicatorFactory;
};

/// Puts a student who has come to school into the world.
class StudentsSpawner final : private StudentsSpawnerDeps {
public:
    using Deps = StudentsSpawnerDeps;
    explicit StudentsSpawner(Deps deps) : Deps(deps) {}

    // Starts the student at a random point near the street's spawn point.
    void SpawnWalking(Guid id);
    /// Riders take the bus's doors in turn.
    void SpawnOnBus(Guid id, int busId);

private:
    // Shared by both ways of arriving. Throws unless the student is in the repository.
    void SpawnAt(Guid id, Vector3 position);

    // Riders placed so far, by bus id. Only the remainder by the number of doors matters, so the
    // count can run on from day to day.
    std::unordered_map<int, size_t> _ridersByBus;
};

}  // namespace homeroom
