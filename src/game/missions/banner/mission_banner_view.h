#pragma once

#include "platform/json/fields.h"
#include "platform/tween/tween.h"
#include "platform/widgets/view.h"

namespace homeroom {

class IMissionsDescriptionService;
struct MissionRewardBannerDto;

/// Durations are in seconds.
struct MissionPopUpBannerAnimationConfig {
    float AppearMoveDuration = 0;
    tween::Ease AppearMoveEase = tween::Ease::Linear;
    float AppearFadeDuration = 0;
    tween::Ease AppearFadeEase = tween::Ease::Linear;
    /// From where the view's file puts the banner to where it rests.
    Vector2 MovementVector{};
    float PauseDuration = 0;
    float DisapearDuration = 0;
    /// From the banner's start until the check mark and the bar begin to grow.
    float ContentDelay = 0;
    tween::Ease CheckmarkScaleEase = tween::Ease::Linear;
    float CheckmarkScaleDuration = 0;
    float ProgressBarDuration = 0;
    JSON_FIELDS(AppearMoveDuration, AppearMoveEase, AppearFadeDuration, AppearFadeEase, MovementVector, PauseDuration,
                DisapearDuration, ContentDelay, CheckmarkScaleEase, CheckmarkScaleDuration, ProgressBarDuration);
};

struct MissionPopUpBannerViewDeps {
    const MissionPopUpBannerAnimationConfig& _config;
    IMissionsDescriptionService& _descriptionService;
};

/// Slides in, ticks its mission off and slides out again. Taps pass through it.
class MissionPopUpBannerView final : public widgets::View, private MissionPopUpBannerViewDeps {
public:
    static constexpr std::string_view File = "missions/MissionBanner.qml";
    using Deps = MissionPopUpBannerViewDeps;
    MissionPopUpBannerView(Deps deps, widgets::Instance instance) : View(instance), Deps(deps) {}

    /// Disposing the result stops the animation without calling `onComplete`.
    [[nodiscard]] rx::Disposable ShowBanner(std::function<void()> onComplete, const MissionRewardBannerDto& banner);

private:
    tween::Tween Animate() const;

    widgets::Item _card{*this, "card"};
    widgets::Text _description{*this, "description"};
    widgets::Bar _progressBar{*this, "progressBar"};
    widgets::Text _progressText{*this, "progressBar"};
    widgets::Item _checkmark{*this, "checkmark"};
};

}  // namespace homeroom
