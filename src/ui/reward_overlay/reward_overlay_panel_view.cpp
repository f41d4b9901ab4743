/*
 * Puts a reward's picture on the overlay and animates an unlocking or the change of a building.
 * The same view serves one reward after another, so `Reset` has to undo whatever the other methods
 * change, including what a tween leaves behind when cut short. Both animations share one slot,
 * where a new one replaces the last.
 */
#include "ui/reward_overlay/reward_overlay_panel_view.h"

#include "platform/tween/targets.h"
#include "ui/reward_overlay/reward_overlay_config.h"

namespace homeroom {
namespace {

constexpr Color LockedTint{0.2F, 0.2F, 0.2F};
// Seconds for which the old building stands still before it shakes.
constexpr float TransitionDelay = 0.5F;

}  // namespace

RewardOverlayPanelView::RewardOverlayPanelView(widgets::Instance instance) : PanelView(std::move(instance)) {
    _animation.AddTo(Lifetime());
}

void RewardOverlayPanelView::Reset() {
    // Comes first, or a running tween would go on writing over the values set below.
    _animation.Clear();
    SetTopDescription("");
    SetShopLike(false);
    // Also takes back the building layout, as `ShowItem` clears `isBuilding`.
    ShowItem("", 1);
    _itemImage.SetTint({});
    _itemImage.SetOffset(Vector2(0));
    _rewardImageGroup.SetScale(1);
    _lockImage.SetOffset(Vector2(0));
    _lockImage.SetScale(1);
    _lockImage.SetVisible(false);
    ConsecutiveAdContainer.SetVisible(false);
}

void RewardOverlayPanelView::ShowItem(std::string_view sprite, float scale) {
    Set("isBuilding", false);
    _itemImage.SetSource(sprite);
    _itemImage.SetScale(scale);
}

void RewardOverlayPanelView::ShowBuilding(std::string_view sprite) {
    Set("isBuilding", true);
    // Sets no scale, so the picture keeps the 1 that `Reset` gave it.
    _itemImage.SetSource(sprite);
}

void RewardOverlayPanelView::PlayUnlockAnimation() {
    constexpr auto ease = tween::Ease::InOutExpo;
    // Only the width changes, from 1 through 0 to -1, so the lock seems to turn over and ends up
    // mirrored until `Reset`.
    const auto turnLock = [this](float across) { _lockImage.SetScale({across, 1}); };
    const auto tintItem = [this](Color tint) { _itemImage.SetTint(tint); };

    _rewardImageGroup.SetScale(0);
    _itemImage.SetTint(LockedTint);
    _lockImage.SetVisible(true);
    // `Append` starts at the end of the sequence so far, `Join` together with the step appended
    // last. The picture shakes from 0 to 0.8 seconds while the group grows until 0.4. The lock
    // moves from 0.8 to 1.3, then turns until 2.0 while the tint fades until 1.8.
    _animation.Set(tween::Sequence()
                       .Append(tween::ShakePosition(_itemImage, Vector2(50), 0.8F, 25))
                       .Join(tween::ScaleTo(_rewardImageGroup, 1, 0.4F).SetEase(ease))
                       .Append(tween::MoveTo(_lockImage, Vector2(0, -15), 0.5F).SetEase(ease))
                       .Append(tween::FromTo(1.0F, -1.0F, 0.7F, turnLock).SetEase(ease))
                       .Join(tween::FromTo(LockedTint, Color{}, 0.5F, tintItem))
                       .ToDisposable());
}

void RewardOverlayPanelView::PlayBuildingTransition(const PrestigeAnimationDto& sprites,
                                                    const BuildingTransitionAnimationConfig& config) {
    ShowBuilding(sprites.BeforeSprite);
    // The configured times count from the start of the shake, so each is added to the delay. With
    // a `ParticleTriggerTime` of 0.4 and a `SwitchDelay` of 0.6, the sparkle comes at 0.9 seconds
    // and the new building at 1.1. The switch callback copies the sprites, as the caller's request
    // may be gone by then.
    _animation.Set(
        tween::Sequence()
            .Insert(TransitionDelay, tween::ShakePosition(_itemImage, config.ShakeStrength, config.ShakeDuration, 10))
            .InsertCallback(TransitionDelay + config.ParticleTriggerTime, [this] { Call("sparkle"); })
            .InsertCallback(TransitionDelay + config.SwitchDelay,
                            [this, sprites] { ShowBuilding(sprites.AfterSprite); })
            .ToDisposable());
}

}  // namespace homeroom
