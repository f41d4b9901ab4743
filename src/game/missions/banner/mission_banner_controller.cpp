#include "game/missions/banner/mission_banner_controller.h"

#include "game/missions/banner/mission_banner_model.h"
#include "game/missions/banner/mission_banner_view.h"
#include "ui/hud/hud_model.h"

namespace homeroom {

void MissionPopUpBannerController::Initialize() {
    _model.ShowRewardBanner()
        .Subscribe([this](const MissionRewardBannerDto& banner) { OnShowBanner(banner); })
        .AddTo(_disposer);
    _hudModel.HudState()
        .Subscribe([this](const HudState& state) {
            _beneathPanel = state.Cash != HudStateItem::Overlay;
            // The view is made for the first banner; until then there is nothing to move.
            if (_shown) Place();
        })
        .AddTo(_disposer);
}

void MissionPopUpBannerController::OnShowBanner(const MissionRewardBannerDto& banner) {
    _animation.Reset();
    _shown = true;
    Place();
    _view->ShowBanner([this] { _model.SetAvailable(true); }, banner).AddTo(_animation);
    _model.SetAvailable(false);
}

void MissionPopUpBannerController::Place() {
    using enum widgets::SortingLayers;
    _view->SetSortingLayer(_beneathPanel ? HudUnderlay : Overlay);
}

}  // namespace homeroom
