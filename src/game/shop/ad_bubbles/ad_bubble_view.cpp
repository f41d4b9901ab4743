/*
 * Slides an ad bubble in and out by its horizontal offset. It starts hidden, outside its resting
 * place.
 */
#include "game/shop/ad_bubbles/ad_bubble_view.h"

#include "platform/tween/targets.h"

namespace homeroom {
namespace {

constexpr float HiddenOffset = -300;
constexpr float SlideSeconds = 0.5F;

}  // namespace

AdBubbleView::AdBubbleView(widgets::Instance instance) : View(std::move(instance)) {
    _slide.AddTo(Lifetime());
    Set("shouldShow", false);
    SetOffset({HiddenOffset, 0});
}

void AdBubbleView::Show(bool show) {
    // The bubble has to be visible before it slides in. On the way out it stays visible until the
    // slide is complete.
    if (show) Set("shouldShow", true);
    // Setting the new slide drops one that is still under way, so an interrupted hide does not
    // switch off a bubble that is shown again.
    _slide.Set(tween::MoveXTo(widgets::Item(*this), show ? 0 : HiddenOffset, SlideSeconds)
                   .OnComplete([this, show] { Set("shouldShow", show); })
                   .ToDisposable());
}

}  // namespace homeroom
