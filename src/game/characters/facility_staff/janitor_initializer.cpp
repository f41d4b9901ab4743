/*
 * Makes the members for the stored records and gives each janitor among them a model, a behaviour
 * tree, a view and a controller. Janitors enter in two ways: together when a day starts, and
 * singly just after one joins the staff. Both ways end in SpawnIfJanitor, which replaces whatever
 * that janitor had before.
 */
#include "game/characters/facility_staff/janitor_initializer.h"

#include "game/areas/construction/constructable_area_model.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/characters/behaviour/behaviour_factories.h"
#include "game/characters/character/character_model.h"
#include "game/characters/character/character_view.h"
#include "game/characters/facility_staff/facility_staff_persistence.h"
#include "game/characters/facility_staff/janitor_position_repository.h"
#include "game/characters/navigation/spawn_location_view.h"
#include "game/characters/staff/staff_config.h"
#include "game/characters/staff/staff_view_pool.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {

void JanitorInitializer::Initialize() {
    for (const Guid id : _facilityStaff.InitialStaff()) {
        Load(id);
    }
    _dailyCycleModel.StartDay()
        .DelayFrame(2)
        .Subscribe([this] {
            for (const auto& member : _facilityStaff.Elements()) {
                SpawnIfJanitor(member->Id());
            }
        })
        .AddTo(_disposer);
    // Subscribed after the loading above, for hires during the day and for a premium janitor whose
    // hallway is finished later.
    _facilityStaff.Elements()
        .ObserveAdd()
        .DelayFrame(1)
        .Subscribe([this](const auto& added) { SpawnIfJanitor(added.Value->Id()); })
        .AddTo(_disposer);
}

void JanitorInitializer::Load(Guid id) {
    // Premium is read from the configuration here, not from the record. Cooks and ordinary
    // janitors are made at once, without waiting for a hallway.
    if (!_facilitiesConfig.IsJanitor(id) || !_facilitiesConfig.FacilityStaffConfig(id).IsPremium) {
        _facilityStaff.ByIdOrCreate(id);
        return;
    }
    // A premium janitor outlasts a prestige, and comes back once there is a hallway again.
    _constructableAreas.ById(_areasConfig.Hallways.front())
        .IsFunctional()
        .Where(std::identity())
        .Take(1)
        .Subscribe([this, id] { _facilityStaff.ByIdOrCreate(id); })
        .AddTo(_disposer);
}

void JanitorInitializer::SpawnIfJanitor(Guid id) {
    if (!_facilitiesConfig.IsJanitor(id)) return;
    // The old scope has to end before one is asked for under the same id. That is why a second
    // spawn replaces the janitor and does not double it.
    _modelScopes.RemoveAndDispose(id);
    IDisposer& scope = _modelScopes.DisposerById(id);
    ICharacterModel& character = _characterModels.Create(id);
    IBehaviourTreeModel& tree = _treeFactory.Create(id);

    const StaffType type = _staffConfig.ByVisualVariant(_facilitiesConfig.FacilityStaffConfig(id).VisualVariant).Type;
    CharacterView& view = _viewPool.Spawn(type, _spawnLocations.StreetSpawnPoint(), scope);
    // A provider is stored instead of a point, so that readers get where the figure stands when
    // they ask.
    _positions.Add(id, std::make_shared<PositionProvider>(view.FollowTarget()));
    _controllerFactory.Create(character, view, tree, scope);
    // Started last, once the view, the position and the controller are in place.
    tree.Start();
}

}  // namespace homeroom
