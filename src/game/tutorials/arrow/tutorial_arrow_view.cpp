#include "game/tutorials/arrow/tutorial_arrow_view.h"

#include "game/tutorials/arrow/tutorial_arrow_config.h"
#include "game/tutorials/tutorial_sorting.h"
#include "platform/tween/targets.h"
#include "platform/widgets/stage.h"

namespace homeroom {

void TutorialArrowView::ShowArrowAt(Vector3 worldPosition) {
    SetSorting(*this, TutorialSorting::Arrow);
    SetSize(_sizeInWorld);
    Set("inWorld", true);
    Set("side", "above");
    Follow(worldPosition);
    SetVisible(true);
}

void TutorialArrowView::ShowArrowOn(const Item& target) {
    SetSorting(*this, TutorialSorting::Arrow);
    Set("inWorld", false);
    FitTo(target);
    Follow(target);
    SetVisible(true);
}

void TutorialArrowView::FitTo(const Item& target) {
    if (target.IsDestroyed()) return;
    const Rect bounds = target.ScreenBounds();
    const widgets::Stage& stage = widgets::Stage::Current();
    const float scale = stage.Scale();
    const Vector2 size = Vector2(bounds.Width, bounds.Height) / scale;
    SetSize(size);
    // Panels keep to a column of the reference width, so a wide window gives the arrow no more room beside them.
    const float column = (stage.ScreenSize().x / scale - widgets::Stage::ReferenceSize.x) / 2;
    const bool wide = size.x >= 2.5F * size.y;
    if (target.HasProperty("arrowSide")) {
        Set("side", target.GetString("arrowSide"));
    } else if (wide && bounds.X / scale - std::max(column, 0.0F) >= GetNumber("sideroom")) {
        Set("side", "left");
    } else {
        Set("side", bounds.Y / scale < GetNumber("headroom") ? "below" : "above");
    }
}

void TutorialArrowView::HideArrows() {
    StopFollowing();
    SetVisible(false);
}

tween::Tween TutorialArrowView::Bounce(const TutorialArrowConfig& config) {
    const tween::Sequence bounce;
    const auto move = [&](float height, float width, float seconds) {
        bounce.Append(tween::MoveYTo(_animationTarget, -height, seconds))
            .Join(tween::ScaleXTo(_animationTarget, width, seconds));
    };
    _animationTarget.SetOffset(Vector2(0));
    _animationTarget.SetScale({config.ScaleEndValueX, 1});
    move(config.AnimationEndOffsetY, 1, config.MoveSlowDuration);
    move(0, config.ScaleEndValueX, config.MoveFastDuration);
    move(config.AnimationEndOffsetY, 1, config.MoveFastDuration);
    move(0, config.ScaleEndValueX, config.MoveFastDuration);
    return bounce.SetEase(config.Ease).SetTiming(tween::Timing::Unscaled).SetLoops(tween::Forever);
}

}  // namespace homeroom
