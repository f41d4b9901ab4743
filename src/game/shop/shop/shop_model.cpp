/*
 * Turns a request for a section or package into an open shop panel and a jump event. Opening comes
 * first, so that a panel built by that call can subscribe before the event goes out; a subject
 * does not repeat it for late subscribers.
 */
#include "game/shop/shop/shop_model.h"

#include "ui/panels/panel_management_service.h"
#include "ui/panels/panel_requests.h"

namespace homeroom {

class ShopPanelView;

void ShopModel::OpenAt(ShopSection section) {
    Open();
    _onJumpToShopSection.OnNext(section);
}

void ShopModel::OpenAtIapId(int iapId) {
    Open();
    _onJumpToIapId.OnNext(iapId);
}

void ShopModel::OpenAtIgpId(int igpId) {
    Open();
    _onJumpToIgpId.OnNext(igpId);
}

void ShopModel::Open() {
    // A shop that is already open is not opened again, so the request only scrolls it.
    if (!_panelManagementService.IsPanelOpened<ShopPanelView>()) _openPanelService.OpenPanel<ShopPanelView>();
}

}  // namespace homeroom
