#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "game/characters/students/bus_passengers.h"
#include "platform/di/scope.h"

namespace homeroom {

class IBusModelPool;
class IDailyCycleModel;
class IGameTimeProvider;
class IStudentPersistenceRepository;
class IStudentsRepository;
class StudentsSpawner;

struct StudentsInitializerDeps {
    IDisposer& _disposer;
    IDailyCycleModel& _dailyCycleModel;
    IGameTimeProvider& _gameTimeProvider;
    IStudentPersistenceRepository& _statStores;
    IStudentsRepository& _students;
    IBusModelPool& _buses;
    StudentsSpawner& _spawner;
};

/// Brings the students to school every morning, by bus as far as there are seats, and clears them away at night.
class StudentsInitializer final : public IBusPassengers, public IInitializable, private StudentsInitializerDeps {
public:
    using Deps = StudentsInitializerDeps;
    explicit StudentsInitializer(Deps deps) : Deps(deps) {}

    void Initialize() override;

    std::vector<Guid> Passengers() const override;
    const OrderedMap<int, std::vector<Guid>>& StudentsByBus() const override { return _spawnedOnBus; }

private:
    void SpawnCharacters();
    /// Returns those who have to walk.
    std::vector<Guid> FillBuses();
    void SpawnBatch(std::vector<Guid> ids);
    void Place(Guid id);

    OrderedMap<int, std::vector<Guid>> _spawnedOnBus;
    CustomLifecycle _day{_disposer};
};

}  // namespace homeroom
