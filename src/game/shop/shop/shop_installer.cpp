/*
 * Registers what the shop needs in the container, in two parts. InstallShopData() binds the
 * configuration files and the rules that compare them; InstallShop() binds the panel, cards,
 * models and HUD button that use this configuration. Models are bound under their interfaces, and
 * controllers under their own types.
 */
#include "game/shop/shop/shop_installer.h"

#include "extensions/binding_extensions.h"
#include "game/shop/cards/iap_process_strategy.h"
#include "game/shop/cards/shop_item_views.h"
#include "game/shop/combo_offers/combo_offer_availability_model.h"
#include "game/shop/feedback/purchase_feedback_controller.h"
#include "game/shop/feedback/purchase_feedback_view.h"
#include "game/shop/offers/offer_configs.h"
#include "game/shop/shop/default_iap_unlock_model.h"
#include "game/shop/shop/open_shop_button_controller.h"
#include "game/shop/shop/shop_config.h"
#include "game/shop/shop/shop_content_rules.h"
#include "game/shop/shop/shop_packages_config.h"
#include "game/shop/shop/shop_panel_controller.h"
#include "game/shop/shop/shop_views.h"
#include "ui/hud/hud_bindings.h"
#include "ui/panels/panel_bindings.h"

namespace homeroom {
namespace {

// ShopPanelController takes these view pools and two of the strategies as dependencies, so a new
// kind of card needs its pool bound here as well.
void InstallCards(di::Container& container) {
    container.Bind<IapPurchaseInstantlyStrategy>();
    container.Bind<IapShowFullScreenStrategy>();
    container.Bind<IapShowInShopStrategy>();
    BindViewPool<LargeShopItemView>(container);
    BindViewPool<GemsShopItemView>(container);
    BindViewPool<InstantCashShopItemView>(container);
}

}  // namespace

void InstallShopData(di::Container& container) {
    BindConfig<ShopConfig>(container, "config/shop.json");
    BindConfig<ShopPackagesConfig>(container, "config/shop_packages.json");
    BindConfig<FullscreenIapPackageOfferConfig>(container, "config/fullscreen_offers.json");
    BindConfig<IapPackageBubbleConfig>(container, "config/offer_bubbles.json");
    // The rules run in the constructor and nothing here asks for the object, so NonLazy() is what
    // gets them checked without a request.
    container.Bind<ShopContentRules>().NonLazy();
}

void InstallShop(di::Container& container) {
    InstallCards(container);
    // The shop is opened with a strategy that closes the other panels, while the purchase feedback
    // below keeps the default one.
    BindPanel<ShopPanelView>(container, PanelOpenStrategy::OpenAndCloseAllOthers);
    BindViewPool<ShopSectionView>(container);
    container.Bind<ShopPanelController>();
    container.Bind<ShopUnlockModel>().As<IShopUnlockModel>();
    // Whoever opens the shop and the scroll controller that listens must share one instance,
    // because jumps travel through this model's subjects.
    container.Bind<ShopModel>().As<IShopModel>();
    BindPanel<IapShopPurchaseFeedbackView>(container);
    container.Bind<IapShopPurchaseFeedbackController>();
    container.Bind<DefaultIapUnlockModel>().As<IIapUnlockModel>();
    BindHudWidget<OpenShopView>(container, &HudView::ShopSlot);
    container.Bind<OpenShopButtonController>();
    container.Bind<ComboOfferAvailabilityModel>().As<IComboOfferAvailabilityModel>();
}

}  // namespace homeroom
