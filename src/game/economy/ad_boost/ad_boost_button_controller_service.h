#pragma once

#include "app/ads/video_button_controller.h"

namespace homeroom {

class IAdBoostUnlockModel;
class IAdTimedBoostModel;
class IOpenPanelService;
class IRewardOverlayTrigger;
class ITutorialPoolPersistence;

struct AdBoostButtonControllerServiceDeps {
    IDisposer& _disposer;
    IAdTimedBoostModel& _adBoost;
    IOpenPanelService& _openPanelService;
    IAdService& _adService;
    VideoButtonController::Factory _videoButtonControllerFactory;
    IRewardOverlayTrigger& _rewardOverlayTrigger;
    IAdBoostUnlockModel& _unlockModel;
    ITutorialPoolPersistence& _tutorials;
};

/// What the advert boost's buttons do. A video that fails grants the boost all the same.
class AdBoostButtonControllerService final : private AdBoostButtonControllerServiceDeps {
public:
    using Deps = AdBoostButtonControllerServiceDeps;
    explicit AdBoostButtonControllerService(Deps deps) : Deps(deps) {}

    /// Opens the panel, and starts a video over it if the boost is idle.
    void OnButtonClicked();
    void SetupVideoButton(VideoButton& button, IDisposer& disposer);

private:
    bool ShouldPlayVideoDirectly() const;
    void Grant();
};

}  // namespace homeroom
