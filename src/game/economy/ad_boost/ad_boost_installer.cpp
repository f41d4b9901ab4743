/*
 * Registers the advert boost's parts with the container. Storage, boost and unlock rule go in
 * behind interfaces, and the views follow, each paired with the controller that drives it. The
 * parts get what they need through their Deps structs, so a new kind of dependency there needs a
 * binding too.
 */
#include "game/economy/ad_boost/ad_boost_installer.h"

#include "game/economy/ad_boost/ad_boost_building_controller.h"
#include "game/economy/ad_boost/ad_boost_building_view.h"
#include "game/economy/ad_boost/ad_boost_button_controller_service.h"
#include "game/economy/ad_boost/ad_boost_hud_button_controller.h"
#include "game/economy/ad_boost/ad_boost_hud_button_view.h"
#include "game/economy/ad_boost/ad_boost_panel_controller.h"
#include "game/economy/ad_boost/ad_boost_panel_view.h"
#include "game/economy/ad_boost/ad_boost_persistence.h"
#include "game/economy/ad_boost/ad_boost_unlock_model.h"
#include "game/economy/ad_boost/ad_timed_boost_model.h"
#include "ui/hud/hud_bindings.h"
#include "ui/panels/panel_bindings.h"

namespace homeroom {

void InstallAdBoost(di::Container& container) {
    container.Bind<AdBoostPersistence>().As<IAdBoostPersistence>();
    container.Bind<AdTimedBoostModel>().As<IAdTimedBoostModel>();
    container.Bind<AdBoostUnlockModel>().As<IAdBoostUnlockModel>();
    // Bound as itself, because the HUD, panel and building controllers ask for the class and not
    // for an interface.
    container.Bind<AdBoostButtonControllerService>();

    BindHudWidget<AdBoostHudButtonView>(container, &HudView::AdBoostSlot);
    container.Bind<AdBoostHudButtonController>();
    BindPanel<AdBoostPanelView>(container, PanelOpenStrategy::OpenOnTop);
    container.Bind<AdBoostPanelController>();
    BindView<AdBoostBuildingView>(container);
    container.Bind<AdBoostBuildingController>();
}

}  // namespace homeroom
