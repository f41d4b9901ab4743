#include "game/areas/school_areas_installer.h"

#include "extensions/binding_extensions.h"
#include "game/areas/buses/bus_config.h"
#include "game/areas/construction/constructable_area_persistence.h"
#include "game/areas/decorations/decoration_persistence.h"
#include "game/areas/decorations/decorations_config.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/areas/level/level_geometry.h"
#include "game/areas/upgrades/upgradeable_areas_persistence.h"
#include "game/areas/views/school_areas_view.h"

namespace homeroom {

void InstallAreaConfigs(di::Container& container) {
    BindConfig<FacilitiesConfig>(container, "config/facilities.json");
    BindConfig<BusConfig>(container, "config/bus.json");
    BindConfig<DecorationsConfig>(container, "config/decorations.json");
}

void InstallDecorationPersistence(di::Container& container) {
    container.Bind<DecorationPersistence>().As<IDecorationPersistence>();
}

void InstallLevelScene(di::Container& container) {
    container.Bind<SchoolAreasView>().NonLazy();
    container.BindValue(
        [](di::Container& scope) { return nav::Mesh(level_geometry::WalkableGround(scope.Resolve<LevelLayout>())); });
}

void InstallAreaPersistence(di::Container& container) {
    container.Bind<UpgradeableAreasPersistence>().As<IUpgradeableAreasPersistence>();
    container.Bind<ConstructableAreaPersistenceRepository>().As<IConstructableAreaPersistenceRepository>();
    container.Bind<DecoratedAreaPersistenceRepository>().As<IDecoratedAreaPersistenceRepository>();
}

}  // namespace homeroom
