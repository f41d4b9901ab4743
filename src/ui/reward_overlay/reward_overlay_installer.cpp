/*
 * Registers the reward overlay's configuration, queue, panel and controller. The queue is bound
 * under two interfaces: one for code that requests an overlay, the other for the controller that
 * shows it.
 */
#include "ui/reward_overlay/reward_overlay_installer.h"

#include "extensions/binding_extensions.h"
#include "ui/panels/panel_bindings.h"
#include "ui/reward_overlay/reward_overlay_config.h"
#include "ui/reward_overlay/reward_overlay_model.h"
#include "ui/reward_overlay/reward_overlay_panel_controller.h"
#include "ui/reward_overlay/reward_overlay_panel_view.h"

namespace homeroom {

void InstallRewardOverlay(di::Container& container) {
    BindConfig<RewardOverlayConfig>(container, "config/reward_overlay.json");
    container.Bind<RewardOverlayModel>().As<IRewardOverlayTrigger, IRewardOverlayModel>();
    // On top, so a reward leaves the panels beneath it open.
    BindPanel<RewardOverlayPanelView>(container, PanelOpenStrategy::OpenOnTop);
    container.Bind<RewardOverlayPanelController>();
}

}  // namespace homeroom
