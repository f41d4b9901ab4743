/*
 * Places a student in the world: picks a position, takes a view and connects it to the student's
 * models. Both ways of arriving end in SpawnAt, which ties all it creates to the lifetime of the
 * student's view. The student must therefore already have been created in StudentsRepository.
 */
#include "game/characters/students/students_spawner.h"

#include "game/areas/buses/bus_area_happiness_model.h"
#include "game/characters/behaviour/behaviour_factories.h"
#include "game/characters/character/character_view.h"
#include "game/characters/character/character_view_lifetime_repository.h"
#include "game/characters/indicators/student_stat_indicator.h"
#include "game/characters/navigation/spawn_location_view.h"
#include "game/characters/students/student_behaviour_model.h"
#include "game/characters/students/student_view_pool.h"
#include "game/characters/students/students_repository.h"
#include "platform/loop/loop.h"

namespace homeroom {

void StudentsSpawner::SpawnWalking(Guid id) {
    SpawnAt(id, RandomPointNear(_spawnLocations.StreetSpawnPoint(), _loop.SharedRandom()));
}

void StudentsSpawner::SpawnOnBus(Guid id, int busId) {
    const auto doors = _spawnLocations.GetDoorLocations(busId);
    // With two doors, riders 0, 1 and 2 of a bus get doors 0, 1 and 0. A bus seen for the first
    // time starts at 0.
    SpawnAt(id, doors[_ridersByBus[busId]++ % doors.size()]);
    // Comes after SpawnAt, when the student is in the world. Without a bus stop the ride has no
    // effect on happiness.
    if (!_busStops.Elements().IsEmpty()) _busStops.Elements()[0]->ApplyHappinessToStudent(busId, id);
}

void StudentsSpawner::SpawnAt(Guid id, Vector3 position) {
    // Ending this one scope takes back the view, the controller and the indicator together.
    IDisposer& scope = _viewLifetimes.DisposerById(id);
    const StudentEntity& student = _students.StudentById(id);
    CharacterView& view = _viewPool.Spawn(id, scope);
    view.SetPosition(position);
    _controllerFactory.Create(student.Character, view, _behaviourModels.ById(id).Behaviours().Character(), scope);
    _statIndicatorFactory.Create(student.StudentStat, view, scope);
}

}  // namespace homeroom
