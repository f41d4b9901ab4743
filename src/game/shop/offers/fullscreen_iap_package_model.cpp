/*
 * Stores the chosen package id and asks for the panel that presents it.
 */
#include "game/shop/offers/fullscreen_iap_package_model.h"

#include "ui/panels/panel_requests.h"

namespace homeroom {

class FullscreenIapPackagePanelView;

void FullscreenIapPackageModel::OpenFor(int iapId) {
    // Set before the request, because the panel's opening handler reads the id to choose what to
    // show.
    _selectedIapId.SetValue(iapId);
    _openPanelService.OpenPanel<FullscreenIapPackagePanelView>();
}

}  // namespace homeroom
