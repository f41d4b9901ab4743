/*
 * Gives an already created staff member a view and a controller, both bound to the view lifetime
 * of that id.
 */
#include "game/characters/staff/staff_spawner.h"

#include "game/areas/level/level_layout.h"
#include "game/characters/behaviour/behaviour_factories.h"
#include "game/characters/character/character_view_lifetime_repository.h"
#include "game/characters/navigation/spawn_location_view.h"
#include "game/characters/staff/staff_behaviour_model.h"
#include "game/characters/staff/staff_repository.h"
#include "game/characters/staff/staff_view_pool.h"
#include "game/school_day/schedules/quorvel_schedule.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {

void StaffSpawner::Spawn(Guid id) {
    // StaffRepository::Create has to run first: it makes the lifetime, the entity and the
    // behaviour model that are looked up here.
    IDisposer& scope = _viewLifetimes.DisposerById(id);
    const StaffEntity& entity = _staff.StaffById(id);
    // After the beginning of the day the first configured teachers' room is used, so that list
    // must not be empty.
    const Vector3 position = _schedule.IsBeginningOfTheDay() ? _spawnLocations.StreetSpawnPoint()
                                                             : _level.Area(_areasConfig.TeacherRooms.front()).Position;
    CharacterView& view = _viewPool.Spawn(entity.StaffType, position, scope);
    _controllerFactory.Create(entity.Character, view, _behaviourModels.ById(id).Behaviours().Character(), scope);
}

}  // namespace homeroom
