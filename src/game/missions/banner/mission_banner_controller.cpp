/*
 * Hands each banner from the model to the view and holds the model back until the animation has
 * ended.
 */
#include "game/missions/banner/mission_banner_controller.h"

#include "game/missions/banner/mission_banner_model.h"
#include "game/missions/banner/mission_banner_view.h"

namespace homeroom {

void MissionPopUpBannerController::Initialize() {
    _model.ShowRewardBanner()
        .Subscribe([this](const MissionRewardBannerDto& banner) { OnShowBanner(banner); })
        .AddTo(_disposer);
}

void MissionPopUpBannerController::OnShowBanner(const MissionRewardBannerDto& banner) {
    // With a banner waiting, this runs inside the previous banner's completion callback.
    _animation.Reset();
    _view->ShowBanner([this] { _model.SetAvailable(true); }, banner).AddTo(_animation);
    _model.SetAvailable(false);
}

}  // namespace homeroom
