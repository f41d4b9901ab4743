/*
 * Sets the arrow of the bubble and moves it: a tween changes the height, and the follower adds
 * that height to the origin.
 */
#include "game/characters/indicators/intention_indicator_view.h"

#include "platform/tween/targets.h"

namespace homeroom {

void IntentionIndicatorView::SetStudyBonusColor(std::optional<Color> color) const {
    _arrowGroup.SetVisible(color.has_value());
    if (color) _arrow.SetTint(*color);
}

void IntentionIndicatorView::FloatUp(PositionProvider origin, float duration, IDisposer& disposer) {
    constexpr float Height = 0.5F;
    // A view from the pool still has the height and the faded look of its last flight.
    _rise = 0;
    SetAlpha(1);
    Follow([this, origin = std::move(origin)] { return origin() + Vector3(0, _rise, 0); }).AddTo(disposer);
    tween::Sequence()
        .Append(tween::FromTo(0.0F, Height, duration, [this](float rise) { _rise = rise; }))
        .Insert(duration / 2, tween::FadeTo(*this, 0, duration / 2))
        .AddTo(disposer);
}

}  // namespace homeroom
