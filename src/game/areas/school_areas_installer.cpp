/*
 * Registers the services of the school's areas in the dependency container, split into functions
 * so that each group can go into the scope it belongs to. Configs come from JSON files,
 * persistence classes are bound to their interfaces, and the scene and the mesh depend on the
 * level's layout. InstallSchoolAreas adds the running part and hands the larger features to their
 * own installers. Nearly all bindings go through an interface, so consumers don't depend on the
 * concrete classes.
 */
#include "game/areas/school_areas_installer.h"

#include "extensions/binding_extensions.h"
#include "game/areas/attendance/area_attendance_controller.h"
#include "game/areas/attendance/area_attendance_model.h"
#include "game/areas/buses/bus_config.h"
#include "game/areas/classrooms/classroom_installer.h"
#include "game/areas/construction/constructable_area_installer.h"
#include "game/areas/construction/constructable_area_persistence.h"
#include "game/areas/decorations/decorated_area_installer.h"
#include "game/areas/decorations/decoration_persistence.h"
#include "game/areas/decorations/decorations_config.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/areas/facilities/facility_installer.h"
#include "game/areas/interaction/interactable_area_model.h"
#include "game/areas/level/level_geometry.h"
#include "game/areas/startup/areas_initializer.h"
#include "game/areas/startup/areas_model.h"
#include "game/areas/startup/despawn_location_initializer.h"
#include "game/areas/stats/instant_tick_stats_area_model.h"
#include "game/areas/stats/stats_area_model.h"
#include "game/areas/upgrades/upgradeable_area_installer.h"
#include "game/areas/upgrades/upgradeable_areas_persistence.h"
#include "game/areas/views/school_areas_view.h"

namespace homeroom {

void InstallAreaConfigs(di::Container& container) {
    BindConfig<FacilitiesConfig>(container, "config/facilities.json");
    BindConfig<BusConfig>(container, "config/bus.json");
    BindConfig<DecorationsConfig>(container, "config/decorations.json");
}

// Kept apart from InstallAreaPersistence because the two go into different scopes: what the player
// owns is not tied to one level.
void InstallDecorationPersistence(di::Container& container) {
    container.Bind<DecorationPersistence>().As<IDecorationPersistence>();
}

void InstallLevelScene(di::Container& container) {
    // NonLazy creates the view even if nothing asks for it.
    container.Bind<SchoolAreasView>().NonLazy();
    // The mesh is made from the LevelLayout that the scope resolves, so one must be available
    // there. WalkableGround is also what the reachability check bakes, so a change to it affects
    // the check and the game alike.
    container.BindValue(
        [](di::Container& scope) { return nav::Mesh(level_geometry::WalkableGround(scope.Resolve<LevelLayout>())); });
}

void InstallAreaPersistence(di::Container& container) {
    container.Bind<UpgradeableAreasPersistence>().As<IUpgradeableAreasPersistence>();
    container.Bind<ConstructableAreaPersistenceRepository>().As<IConstructableAreaPersistenceRepository>();
    container.Bind<DecoratedAreaPersistenceRepository>().As<IDecoratedAreaPersistenceRepository>();
}

void InstallSchoolAreas(di::Container& container) {
    container.Bind<QuorvelAreasModel>().As<IQuorvelAreasModel>();
    // Bound only as IRunnable, so it is reached through that interface and not by its own type.
    container.Bind<QuorvelAreasInitializer>().As<IRunnable>();
    container.Bind<InteractableAreaModelPool>().As<IInteractableAreaModelPool>();
    InstallUpgradeableAreas(container);
    InstallConstructableAreas(container);
    InstallDecoratedAreas(container);
    InstallClassrooms(container);
    InstallFacilities(container);
    // Joins the area managers under their shared interface, so whatever gathers IAreaManager
    // bindings receives it too.
    container.Bind<DespawnLocationInitializer>().As<IAreaManager>();
    container.Bind<StatsAreaModelPool>().As<IStatsAreaModelPool>();
    container.Bind<InstantTickStatsAreaModel>().As<IInstantTickStatsAreaModel>();
    container.Bind<AreaAttendanceModelPool>().As<IAreaAttendanceModelPool>();
    // Has no interface through which others could request it, so NonLazy is what brings it to
    // life.
    container.Bind<AreaAttendanceController>().NonLazy();
    container.Bind<AreaManagerCollection>().As<IAreaManagerCollection>();
}

}  // namespace homeroom
