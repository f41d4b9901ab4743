/*
 * Binds the two ad bubbles, one for cash and one for gems, each as a model, a HUD widget and the
 * controller that ties them together.
 */
#include "game/shop/ad_bubbles/ad_bubble_installer.h"

#include "game/shop/ad_bubbles/ad_bubble_controller.h"
#include "game/shop/ad_bubbles/ad_bubble_view.h"
#include "game/shop/ad_bubbles/instant_cash_ad_model.h"
#include "game/shop/ad_bubbles/instant_gems_ad_model.h"
#include "ui/hud/hud_bindings.h"

namespace homeroom {

void InstallAdBubbles(di::Container& container) {
    // The second interface gives access to `ShowBubble`, which makes the offer without the wait.
    container.Bind<InstantCashAdModel>().As<IInstantCashAdModel, ICheatInstantCashAdBubble>();
    BindHudWidget<InstantCashAdBubbleView>(container, &HudView::AdBubbleSlot);
    container.Bind<AdBubbleController<IInstantCashAdModel, InstantCashAdBubbleView>>();

    container.Bind<InstantGemsAdModel>().As<IInstantGemsAdModel>();
    BindHudWidget<GemsAdBubbleView>(container, &HudView::AdBubbleSlot);
    container.Bind<AdBubbleController<IInstantGemsAdModel, GemsAdBubbleView>>();
}

}  // namespace homeroom
