/*
 * Decides what a press on an advert boost button leads to, and hands out the reward. A video
 * started by a press and one started from a video button both end in Grant, so time is added and
 * announced in one place.
 */
#include "game/economy/ad_boost/ad_boost_button_controller_service.h"

#include "app/ads/ad_service.h"
#include "game/economy/ad_boost/ad_boost_unlock_model.h"
#include "game/economy/ad_boost/ad_timed_boost_model.h"
#include "ui/localization/script_localization.h"
#include "ui/panels/panel_requests.h"
#include "ui/reward_overlay/reward_overlay_trigger.h"

namespace homeroom {

class AdBoostPanelView;

void AdBoostButtonControllerService::OnButtonClicked() {
    // The panel below opens in either case; this only adds the video.
    if (ShouldPlayVideoDirectly()) {
        _adService.PlayRewardedVideoAndGrantOnFail(RewardedVideoPlacement::AdBoost, [this] { Grant(); }, _disposer);
    }
    _openPanelService.OpenPanel<AdBoostPanelView>();
}

void AdBoostButtonControllerService::SetupVideoButton(VideoButton& button, IDisposer& disposer) {
    const auto grant = IAdService::ToGrantOnFailAction([this] { Grant(); });
    _videoButtonControllerFactory.Create(RewardedVideoPlacement::AdBoost, button, grant, disposer);
}

// The conditions are read at the moment of the press. With 600 seconds still left the boost is
// active, so the press just opens the panel.
bool AdBoostButtonControllerService::ShouldPlayVideoDirectly() const {
    return _adService.IsAdReady().Value() && !_adService.NoAdsModeEnabled().Value() &&
           _tutorials[TutorialType::AdBoostTutorial].IsCompleted().Value() && _unlockModel.IsUnlocked().Value() &&
           !_adBoost.IsActive().Value();
}

void AdBoostButtonControllerService::Grant() {
    _adBoost.AddBoostTime();
    _rewardOverlayTrigger.ShowOverlay({.RewardType = RewardOverlayType::AdBoost,
                                       .HeaderText = ScriptLocalization::BoostSucceeded(),
                                       .DescriptionText = ScriptLocalization::EarningsBoosted()});
}

}  // namespace homeroom
