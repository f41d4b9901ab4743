#include "game/tutorials/arrow/tutorial_arrow_view.h"

#include <array>

#include "game/tutorials/arrow/tutorial_arrow_config.h"
#include "game/tutorials/tutorial_sorting.h"
#include "platform/tween/targets.h"
#include "platform/widgets/inspection.h"
#include "platform/widgets/stage.h"

namespace homeroom {
namespace {

constexpr std::array<std::string_view, 4> Sides{"above", "below", "left", "right"};
/// From back to front.
constexpr std::array Layers{widgets::SortingLayers::Default, widgets::SortingLayers::HudUnderlay,
                            widgets::SortingLayers::Panels,  widgets::SortingLayers::HudOverlay,
                            widgets::SortingLayers::Overlay, widgets::SortingLayers::System};
/// How long the picture is, in the units of its file, before it is scaled.
constexpr float PictureLength = 200;
/// How far into its target the picture reaches, in those units: its tip lies on the target's edge.
constexpr float TipInset = 16;
/// How far the arrow keeps from words, in the units of the views.
constexpr float WordMargin = 12;
/// How often the side is chosen again while the target stays where it is.
constexpr int FramesBetweenChoices = 15;

/// The words that may show around the target: all of them while no panel is open, else those of its layer and of the
/// layers above it. Those beneath lie under the panel, mostly.
std::vector<Rect> WordsAbove(const widgets::Stage& stage, const widgets::Item& target) {
    const auto panels = stage.Layer(widgets::SortingLayers::Panels).Children();
    const bool isPanelOpen = std::ranges::any_of(panels, [](const auto& panel) { return panel.IsShown(); });
    auto first = Layers.begin();
    for (widgets::Item outer = target; isPanelOpen && !outer.IsDestroyed(); outer = outer.Parent()) {
        const auto found = std::ranges::find_if(Layers, [&](auto layer) { return stage.Layer(layer) == outer; });
        if (found != Layers.end()) {
            first = found;
            break;
        }
    }
    std::vector<Rect> words;
    for (auto layer = first; layer != Layers.end(); ++layer)
        std::ranges::move(widgets::VisibleWords(stage.Layer(*layer)), std::back_inserter(words));
    return words;
}

float Overlap(const Rect& a, const Rect& b) {
    const float width = std::min(a.X + a.Width, b.X + b.Width) - std::max(a.X, b.X);
    const float height = std::min(a.Y + a.Height, b.Y + b.Height) - std::max(a.Y, b.Y);
    return width > 0 && height > 0 ? width * height : 0;
}

}  // namespace

void TutorialArrowView::ShowArrowAt(Vector3 worldPosition) {
    SetSorting(*this, TutorialSorting::Arrow);
    SetSize(_sizeInWorld);
    Set("inWorld", true);
    _side.clear();
    _fitted.reset();
    Follow(worldPosition);
    SetVisible(true);
    KeepClear();
}

void TutorialArrowView::ShowArrowOn(const Item& target) {
    SetSorting(*this, TutorialSorting::Arrow);
    Set("inWorld", false);
    _side.clear();
    _fitted.reset();
    FitTo(target);
    Follow(target);
    SetVisible(true);
}

void TutorialArrowView::FitTo(const Item& target) {
    if (target.IsDestroyed()) return;
    const Rect bounds = target.ScreenBounds();
    if (!IsDue(bounds)) return;
    const widgets::Stage& stage = widgets::Stage::Current();
    const float scale = stage.Scale();
    const Vector2 size = Vector2(bounds.Width, bounds.Height) / scale;
    SetSize(size);
    // Panels keep to a column of the reference width, so a wide window gives the arrow no more room beside them.
    const float column = (stage.ScreenSize().x / scale - widgets::Stage::ReferenceSize.x) / 2;
    const bool wide = size.x >= 2.5F * size.y;
    std::string preferred;
    if (target.HasProperty("arrowSide")) {
        preferred = target.GetString("arrowSide");
    } else if (wide && bounds.X / scale - std::max(column, 0.0F) >= GetNumber("sideroom")) {
        preferred = "left";
    } else {
        preferred = bounds.Y / scale < GetNumber("headroom") ? "below" : "above";
    }
    ChooseSide(bounds, TipInset * scale, preferred, WordsAbove(stage, target));
}

void TutorialArrowView::KeepClear() {
    if (!GetBool("inWorld")) return;
    const Rect bounds = ScreenBounds();
    const Rect point{bounds.X + bounds.Width / 2, bounds.Y + bounds.Height / 2, 0, 0};
    if (!IsDue(point)) return;
    ChooseSide(point, 0, "above", WordsAbove(widgets::Stage::Current(), {}));
}

// At once when the target moves, and now and then as what is around it moves in after it.
bool TutorialArrowView::IsDue(const Rect& target) {
    if (target != _fitted || ++_framesSinceChoice >= FramesBetweenChoices) {
        _fitted = target;
        _framesSinceChoice = 0;
        return true;
    }
    return false;
}

// The preferred one of the sides that hide no words. Where every side hides some, the arrow hops lower, and takes the
// side that hides the fewest; what it does then keeps it against what is merely as good, so that it does not flit
// about.
void TutorialArrowView::ChooseSide(const Rect& target, float inset, std::string_view preferred,
                                   const std::vector<Rect>& words) {
    const widgets::Stage& stage = widgets::Stage::Current();
    const Vector2 screen = stage.ScreenSize();
    const float length = PictureLength * _imageScale * stage.Scale();
    const float margin = WordMargin * stage.Scale();
    const Vector2 middle(target.X + target.Width / 2, target.Y + target.Height / 2);
    const auto reach = [&](std::string_view side, float hop) -> Rect {
        if (side == "below") return {middle.x - length / 2, target.Y + target.Height - inset, length, length + hop};
        if (side == "left") return {target.X + inset - length - hop, middle.y - length / 2, length + hop, length};
        if (side == "right") return {target.X + target.Width - inset, middle.y - length / 2, length + hop, length};
        return {middle.x - length / 2, target.Y + inset - length - hop, length, length + hop};
    };
    const Rect whole{0, 0, screen.x, screen.y};
    const auto cost = [&](std::string_view side, float hopShare) {
        const Rect covered = reach(side, _config ? _config->AnimationEndOffsetY * hopShare * stage.Scale() : 0);
        float hidden = covered.Width * covered.Height - Overlap(covered, whole);
        // With a margin, for words that wiggle or grow.
        const Rect wider{covered.X - margin, covered.Y - margin, covered.Width + 2 * margin,
                         covered.Height + 2 * margin};
        for (const Rect& each : words)
            hidden += Overlap(wider, each);
        return hidden;
    };

    std::vector<std::string_view> order{preferred};
    for (const auto side : Sides) {
        if (side != preferred) order.push_back(side);
    }
    std::string_view best = order.front();
    float bestHop = 1;
    float least = cost(best, bestHop);
    for (const float hopShare : {1.0F, 0.5F, 0.0F}) {
        for (const auto side : order) {
            if (const float hidden = cost(side, hopShare); hidden < least) {
                best = side;
                bestHop = hopShare;
                least = hidden;
            }
        }
        if (least == 0) break;
    }
    if (least > 0 && !_side.empty() && cost(_side, _hopShare) <= least) return;
    _side = best;
    Set("side", best);
    if (bestHop != _hopShare) {
        _hopShare = bestHop;
        Hop();
    }
}

void TutorialArrowView::HideArrows() {
    StopFollowing();
    SetVisible(false);
}

rx::Disposable TutorialArrowView::Bounce(const TutorialArrowConfig& config) {
    _config = &config;
    _hopShare = 1;
    Hop();
    return rx::Disposable::Create([this] {
        _bounce.Kill();
        _config = nullptr;
    });
}

void TutorialArrowView::Hop() {
    _bounce.Kill();
    if (!_config) return;
    const TutorialArrowConfig& config = *_config;
    const float height = config.AnimationEndOffsetY * _hopShare;
    const tween::Sequence bounce;
    const auto move = [&](float offset, float width, float seconds) {
        bounce.Append(tween::MoveYTo(_animationTarget, -offset, seconds))
            .Join(tween::ScaleXTo(_animationTarget, width, seconds));
    };
    _animationTarget.SetOffset(Vector2(0));
    _animationTarget.SetScale({config.ScaleEndValueX, 1});
    move(height, 1, config.MoveSlowDuration);
    move(0, config.ScaleEndValueX, config.MoveFastDuration);
    move(height, 1, config.MoveFastDuration);
    move(0, config.ScaleEndValueX, config.MoveFastDuration);
    _bounce = bounce.SetEase(config.Ease).SetTiming(tween::Timing::Unscaled).SetLoops(tween::Forever);
}

}  // namespace homeroom
