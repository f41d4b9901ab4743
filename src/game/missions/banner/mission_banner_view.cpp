/*
 * Fills the banner card with a mission's texts, puts it back to its starting state and plays one
 * timeline that brings it in, ticks it off and takes it out.
 */
#include "game/missions/banner/mission_banner_view.h"

#include "game/missions/banner/mission_banner_model.h"
#include "game/missions/texts/missions_description_service.h"
#include "platform/tween/targets.h"

namespace homeroom {

rx::Disposable MissionPopUpBannerView::ShowBanner(std::function<void()> onComplete,
                                                  const MissionRewardBannerDto& banner) {
    _description.SetText(_descriptionService.GetMissionDescription(banner.RequirementDto, banner.RequiredValue));
    _progressText.SetText(_descriptionService.GetMissionProgressText(banner.RequirementDto.RequirementType,
                                                                     banner.Progress, banner.RequiredValue));
    // The same card serves each banner, so what the last animation left behind must be undone
    // first.
    _checkmark.SetScale(0);
    _progressBar.SetValue(0);
    _card.SetAlpha(0);
    _card.SetOffset({});
    _card.SetVisible(true);
    // The card is hidden before onComplete, since that callback can start the next banner at once,
    // and hiding later would blank it.
    return Animate()
        .OnComplete([card = _card] { card.SetVisible(false); })
        .OnComplete(std::move(onComplete))
        .ToDisposable();
}

tween::Tween MissionPopUpBannerView::Animate() const {
    using namespace tween;
    // The share runs from 0 to 1 whatever the mission's numbers are; those appear only in the
    // text.
    const auto fill = [bar = _progressBar](float share) { bar.SetValue(share); };
    // Join starts together with the step before it, while Insert counts from the start of the
    // sequence. With a fade of 0.25, a move of 0.5 and a pause of 2, the exit begins at 2.5
    // seconds.
    return Sequence()
        .Append(FadeTo(_card, 1, _config.AppearFadeDuration).SetEase(_config.AppearFadeEase))
        .Join(MoveTo(_card, _config.MovementVector, _config.AppearMoveDuration).SetEase(_config.AppearMoveEase))
        .AppendInterval(_config.PauseDuration)
        .Append(MoveTo(_card, Vector2(0), _config.DisapearDuration))
        .Join(FadeTo(_card, 0, _config.DisapearDuration))
        .Insert(_config.ContentDelay,
                ScaleTo(_checkmark, 1.0F, _config.CheckmarkScaleDuration).SetEase(_config.CheckmarkScaleEase))
        .Insert(_config.ContentDelay, FromTo(0.0F, 1, _config.ProgressBarDuration, fill).SetEase(Ease::OutExpo));
}

}  // namespace homeroom
