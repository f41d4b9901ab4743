/*
 * Registers the services for upgradeable areas in the container, with the pool, the unlock
 * provider and the selection each bound to an interface.
 */
#include "game/areas/upgrades/upgradeable_area_installer.h"

#include "game/areas/upgrades/interaction_point_unlocked_provider.h"
#include "game/areas/upgrades/upgradeable_area_controller.h"
#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/areas/upgrades/upgradeable_area_selection_model.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallUpgradeableAreas(di::Container& container) {
    container.Bind<UpgradeableAreaModelPool>().As<IUpgradeableAreaModelPool>();
    container.Bind<InteractionPointUnlockedProvider>().As<IInteractionPointUnlockedProvider>();
    container.Bind<UpgradeableAreaSelectionModel>().As<IUpgradeableAreaSelectionModel>();
    // Its constructor does the subscribing and it is bound to no interface, so it is created
    // without waiting for a request.
    container.Bind<UpgradeableAreaController>().NonLazy();
}

}  // namespace homeroom
