/*
 * Builds the HUD's offer bubbles from the config, one for each entry whose package exists. Bubbles
 * are created once and then shown or hidden as their package and the shop change. A click passes
 * the package id to the offer model, which opens the panel.
 */
#include "game/shop/offers/offer_bubbles_controller.h"

#include "core/logging/logger.h"
#include "core/reactive/reactive_property_extensions.h"
#include "game/economy/packages/iap_package_collection_model.h"
#include "game/shop/offers/fullscreen_iap_package_model.h"
#include "game/shop/offers/offer_configs.h"
#include "game/shop/offers/offer_views.h"
#include "game/shop/shop/shop_unlock_model.h"
#include "ui/hud/hud_view.h"

namespace homeroom {

void FullScreenIapPackageBubbleController::Initialize() {
    for (const auto& settings : _bubbleConfig.Bubbles) {
        AddBubble(settings);
    }
}

void FullScreenIapPackageBubbleController::AddBubble(const IapPackageBubbleSettings& settings) {
    const int iapId = settings.IapId;
    const auto* package = _packages.TryGetPackage(iapId);
    // Checked before spawning, so an unknown id leaves no empty bubble behind and the remaining
    // entries are still added.
    if (!package) return _logger.Error("Can't find IapPackage with id {0}.", iapId);

    auto& view = _bubblePool.Spawn(_disposer, _hud.BubbleGroup);
    // Gives each package's bubble its own name, such as `offerBubble_42` for id 42.
    view.SetName(text::Format("offerBubble_{0}", iapId));
    view.SetIcon(settings.HudButtonIcon);
    // Both must hold: a purchasable package stays hidden while the shop is locked.
    CombineUsingAnd(package->CanPurchase(), _shopUnlockModel.IsUnlocked())
        .Subscribe([&view](bool isOffered) { view.SetVisible(isOffered); })
        .AddTo(_disposer);
    view.Button.OnClickAsObservable()
        .Subscribe([this, iapId] { _fullscreenIapPackageModel.OpenFor(iapId); })
        .AddTo(_disposer);
}

}  // namespace homeroom
