/*
 * Passes store readiness and background colours on to the named properties of the views.
 */
#include "game/shop/cards/shop_item_views.h"

#include "game/shop/shop/shop_packages_config.h"

namespace homeroom {

void IapPackageView::SetIsStoreReady(bool isReady) {
    Set("busy", !isReady);
    // Affects taps only; whether the button is seen at all is set apart, through SetIsAvailable.
    PurchaseButton.SetInteractable(isReady);
}

void ShopItemView::SetBackground(const ShopItemBackground& background) {
    Set("topColor", background.TopColor);
    Set("bottomColor", background.BottomColor);
    Set("frameTopColor", background.FrameTopColor);
    Set("frameBottomColor", background.FrameBottomColor);
}

}  // namespace homeroom
