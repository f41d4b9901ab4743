#include "app/ads/video_button_controller.h"

#include "app/ads/ad_service.h"
#include "app/ads/video_button.h"

namespace homeroom {

VideoButtonController::VideoButtonController(Deps deps, RewardedVideoPlacement placement, VideoButton& view,
                                             RewardedVideoCallback callback, IDisposer& disposer)
    : Deps(deps) {
    _adService.VideoState().Subscribe([&view](RewardedVideoState state) { view.SetState(state); }).AddTo(disposer);
    _adService.IsAdReady().Subscribe([&view](bool isReady) { view.SetInteractable(isReady); }).AddTo(disposer);

    // A tap on the grey button counts too: the service answers it with a banner.
    view.OnClickInteractable()
        .Subscribe([this, placement, callback = std::move(callback), &disposer] {
            _adService.PlayRewardedVideoIfReady(placement, callback, disposer);
        })
        .AddTo(disposer);
}

}  // namespace homeroom
