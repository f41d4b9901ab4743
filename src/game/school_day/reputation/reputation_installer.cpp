/*
 * Binds the reputation's persistence, model, HUD widget and controller in the container. The
 * persistence class serves two interfaces: the one that the model uses and the cheats' one with a
 * writable property.
 */
#include "game/school_day/reputation/reputation_installer.h"

#include "game/school_day/reputation/reputation_controller.h"
#include "game/school_day/reputation/reputation_hud_view.h"
#include "game/school_day/reputation/reputation_model.h"
#include "ui/hud/hud_bindings.h"

namespace homeroom {

void InstallReputation(di::Container& container) {
    container.Bind<ReputationPersistence>().As<IReputationPersistence, ICheatReputationPersistence>();
    container.Bind<ReputationModel>().As<IReputationModel>();
    BindHudWidget<ReputationHudView>(container, &HudView::ReputationSlot);
    container.Bind<ReputationController>();
}

}  // namespace homeroom
