/*
 * Registers the parts of daily rewards with the container: the config, the HUD bubble, the model
 * and the panel, with the controllers of bubble and panel. The model is bound to its interface,
 * which is how the controllers reach it.
 */
#include "game/shop/daily_rewards/daily_rewards_installer.h"

#include "extensions/binding_extensions.h"
#include "game/shop/daily_rewards/daily_rewards_bubble_controller.h"
#include "game/shop/daily_rewards/daily_rewards_bubble_view.h"
#include "game/shop/daily_rewards/daily_rewards_config.h"
#include "game/shop/daily_rewards/daily_rewards_model.h"
#include "game/shop/daily_rewards/daily_rewards_panel_controller.h"
#include "game/shop/daily_rewards/daily_rewards_panel_view.h"
#include "ui/hud/hud_bindings.h"
#include "ui/panels/panel_bindings.h"

namespace homeroom {

void InstallDailyRewards(di::Container& container) {
    BindConfig<DailyRewardsConfig>(container, "config/daily_rewards.json");
    // The bubble gets its place from a slot that the HUD view provides.
    BindHudWidget<DailyRewardsBubbleView>(container, &HudView::DailyRewardsSlot);
    container.Bind<DailyRewardsBubbleController>();
    container.Bind<DailyRewardsModel>().As<IDailyRewardsModel>();
    BindPanel<DailyRewardsPanelView>(container);
    container.Bind<DailyRewardsPanelController>();
}

}  // namespace homeroom
