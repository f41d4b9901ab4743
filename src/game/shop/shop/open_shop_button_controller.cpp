/*
 * Connects a shop button to the shop: a click opens it at the view's section, and the unlock state
 * decides whether the button shows. The section is read once, during Initialize(), so later clicks
 * reuse that value.
 */
#include "game/shop/shop/open_shop_button_controller.h"

#include "game/shop/shop/shop_model.h"
#include "game/shop/shop/shop_unlock_model.h"
#include "game/shop/shop/shop_views.h"

namespace homeroom {

void OpenShopButtonController::Initialize() {
    const ShopSection section = _view.Section();
    _view.Button.OnClickAsObservable().Subscribe([this, section] { _shopModel.OpenAt(section); }).AddTo(_disposer);
    _shopUnlockModel.IsUnlocked().Subscribe([this](bool isUnlocked) { _view.SetVisible(isUnlocked); }).AddTo(_disposer);
}

}  // namespace homeroom
