/*
 * Animates texts that rise from a point and fade. PlayAnimation sets up one text and its tween;
 * the multiple view picks which of its children plays next and reads spread, colour and offset
 * from its own properties.
 */
#include "ui/widgets/floating_text_view.h"

#include <numbers>

#include "platform/loop/loop.h"
#include "platform/tween/targets.h"

namespace homeroom {
namespace {

Vector2 RandomInsideUnitCircle() {
    Random& random = Loop::Current().SharedRandom();
    const float angle = random.Range(0, 2 * std::numbers::pi_v<float>);
    // The square root spreads points evenly over the area. A draw of 0.25 gives a radius of 0.5,
    // and that inner circle holds a quarter of the area.
    return std::sqrt(random.Range(0, 1)) * Vector2(std::cos(angle), std::sin(angle));
}

}  // namespace

void FloatingTextView::PlayAnimation(std::string_view text, Vector3 position, float spread, Color textColor,
                                     float yOffset) {
    const Vector3 start = position + Vector3(RandomInsideUnitCircle() * spread + Vector2(0, yOffset), 0);
    const Vector3 end = start + Vector3(0, GetNumber("floatDistance"), 0);
    const auto floatTime = float(GetNumber("floatTime"));
    const auto fadeTime = float(GetNumber("fadeTime"));

    _text.SetColor(textColor);
    _text.SetText(text);
    // An earlier run may have left the text faded out.
    SetAlpha(1);
    Follow(start);
    // Setting a new animation disposes of the one before, so a replay takes over. With a floatTime
    // of 1 and a fadeTime of 0.5, the text rises for 1.5 seconds and fades during the last 0.5.
    _animation.Set(
        tween::Sequence()
            .Append(tween::FromTo(start, end, floatTime + fadeTime, [this](Vector3 point) { Follow(point); }))
            .Insert(floatTime, tween::FadeTo(*this, 0, fadeTime))
            .OnComplete([this] { StopFollowing(); })
            .ToDisposable());
}

MultipleFloatingTextView::MultipleFloatingTextView(widgets::Instance instance) : View(std::move(instance)) {
    for (const widgets::Item& child : Children()) {
        // A deque does not move its elements when it grows at the end, so the views' references to
        // themselves stay valid.
        _textViews.emplace_back(child, "");
    }
}

void MultipleFloatingTextView::PlayFloatingTextAnimation(std::string_view text, Vector3 position) {
    // The index moves on before use. With three children the turns are 1, 2, 0, and a yOffset of
    // 0.5 lifts them by 0.5, 1 and 0. There must be at least one child, as their number is the
    // divisor.
    _nextViewIndex = (_nextViewIndex + 1) % _textViews.size();
    _textViews[_nextViewIndex].PlayAnimation(text, position, float(GetNumber("spread")), GetColor("color"),
                                             float(GetNumber("yOffset") * double(_nextViewIndex)));
}

}  // namespace homeroom
