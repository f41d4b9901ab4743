/*
 * Registers everything the offers need with the container: the selection model, the fullscreen
 * panel, the bubbles, the hints on other panels and the no-adverts trigger.
 */
#include "game/shop/offers/offers_installer.h"

#include "game/shop/offers/fullscreen_iap_package_model.h"
#include "game/shop/offers/fullscreen_iap_package_panel_controller.h"
#include "game/shop/offers/no_ads_offer_trigger_model.h"
#include "game/shop/offers/offer_bubbles_controller.h"
#include "game/shop/offers/offer_views.h"
#include "game/shop/offers/panel_offers_controller.h"
#include "ui/panels/panel_bindings.h"

namespace homeroom {

void InstallOffers(di::Container& container) {
    // The panel controller, the bubbles and the trigger must all get the same model, since the
    // selected id passes from one to another through it.
    container.Bind<FullscreenIapPackageModel>().As<IFullscreenIapPackageModel>();
    // Opens over the current panel instead of replacing it.
    BindPanel<FullscreenIapPackagePanelView>(container, PanelOpenStrategy::OpenOnTop);
    container.Bind<FullscreenIapPackagePanelController>();
    BindViewPool<FullscreenIapPackageBubbleView>(container);
    container.Bind<FullScreenIapPackageBubbleController>();
    container.Bind<PanelOffersController>();
    container.Bind<NoAdsOfferTriggerModel>();
}

}  // namespace homeroom
