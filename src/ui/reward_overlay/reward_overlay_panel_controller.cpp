/*
 * Shows each request the model releases: it opens the panel, fills the view by the type of reward,
 * waits for a tap, then closes the panel and runs the request's callback. The model hears of the
 * closing through the panel stack, so nothing is reported back to it from here. Subscriptions for
 * a single showing end with the panel's visibility, the others with the controller's disposer.
 */
#include "ui/reward_overlay/reward_overlay_panel_controller.h"

#include "game/areas/staff_panels/staff_acquired_content.h"
#include "game/shop/consecutive_ads/consecutive_ad_model.h"
#include "ui/audio/sound_effect_service.h"
#include "ui/localization/script_localization.h"
#include "ui/reward_overlay/reward_overlay_config.h"
#include "ui/reward_overlay/reward_overlay_model.h"
#include "ui/reward_overlay/reward_overlay_panel_view.h"

namespace homeroom {
namespace {

// The result points into the request and is valid only as long as that is. It is empty if the
// content is not a string, which leaves the overlay without a picture.
std::string_view SpriteOf(const RewardOverlayDto& request) {
    const auto* sprite = std::get_if<std::string>(&request.RewardOverlayContent);
    return sprite ? *sprite : std::string_view();
}

}  // namespace

void RewardOverlayPanelController::Initialize() {
    _panel.ViewInitialized()
        .Subscribe([this](RewardOverlayPanelView& view) {
            // Tied to the controller's disposer and not to the visibility, so one ad controller
            // serves every showing.
            _consecutiveAdFactory.Create(view.ConsecutiveAdContainer, _disposer);
        })
        .AddTo(_disposer);
    _model.OnShowOverlay().Subscribe([this](const RewardOverlayDto& request) { Show(request); }).AddTo(_disposer);
}

void RewardOverlayPanelController::Show(const RewardOverlayDto& request) {
    _panel.Open();
    auto& view = _panel.View();
    // The button is not subscribed to until the delay is over, so early taps are lost, not saved
    // up. With a delay of 2 seconds, a tap at 1.5 does nothing and one at 2.5 closes. `Take(1)`
    // keeps a second tap from running the callback twice.
    rx::Timer(_config.DelayToClose)
        .SelectMany([&view] { return view.TapToClose.OnClickAsObservable().Take(1); })
        .Subscribe([this, onComplete = request.OnComplete] { Close(onComplete); })
        .AddTo(_panel.VisibilityLifecycle());

    _soundEffectService.Play(SoundEffectId::RewardPopup);
    // Has to come before `LayOutContent`, whose picture, lock and shop style it would wipe out.
    view.Reset();
    view.SetTitle(request.HeaderText);
    view.SetDescription(request.DescriptionText);
    view.SetTapToText(request.TapToText.empty() ? ScriptLocalization::TapToContinue() : request.TapToText);
    LayOutContent(view, request);
}

void RewardOverlayPanelController::LayOutContent(RewardOverlayPanelView& view, const RewardOverlayDto& request) {
    using enum RewardOverlayType;
    // There is no default case: each listed type returns, and a value outside the list reaches the
    // throw below.
    switch (request.RewardType) {
        case SimpleReward:
        case SimpleRewardLikeShop:
            view.SetShopLike(request.RewardType == SimpleRewardLikeShop);
            return view.ShowItem(SpriteOf(request), request.ImageScale);
        case SimpleUnlockReward:
            view.ShowItem(SpriteOf(request), request.ImageScale);
            return view.PlayUnlockAnimation();
        case InstantCash:
        case GemsAd:
            // `Reset` has hidden the container; for these two types it comes back if there are
            // rewards left to claim.
            view.ConsecutiveAdContainer.SetVisible(!_consecutiveAdModel->AllRewardsClaimed().Value());
            // `at` throws `std::out_of_range` if the configuration has no picture for the type.
            return view.ShowItem(_config.RewardImages.at(request.RewardType), request.ImageScale);
        case AdBoost: return view.ShowItem(_config.RewardImages.at(AdBoost), 1);
        case AreaUnlocked:
            // `Show` has already put this text in the usual place. It moves above the picture, and
            // the note about the next day replaces it below.
            view.SetTopDescription(request.DescriptionText);
            view.SetDescription(ScriptLocalization::ConstructionFunctionalNextDay());
            return view.ShowBuilding(SpriteOf(request));
        case SchoolUnlocked: return view.ShowBuilding(SpriteOf(request));
        case SchoolPrestiged:
            // `std::get` throws `std::bad_variant_access` if the content does not match the type,
            // where `SpriteOf` would give an empty picture.
            return view.PlayBuildingTransition(std::get<PrestigeAnimationDto>(request.RewardOverlayContent),
                                               _config.BuildingTransition);
        case TeacherAcquired:
            return _staffAcquired->Show(std::get<Guid>(request.RewardOverlayContent), view.CustomContent,
                                        _panel.VisibilityLifecycle());
    }
    throw ArgumentOutOfRangeException("RewardType not implemented");
}

void RewardOverlayPanelController::Close(const std::function<void()>& onComplete) {
    _panel.Close();
    _soundEffectService.Play(SoundEffectId::ButtonClose);
    // A request may come without a callback, and calling an empty `std::function` throws.
    if (onComplete) onComplete();
}

}  // namespace homeroom
