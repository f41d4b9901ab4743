/*
 * One endlessly looping tween writes a shared emission value, and each controller passes that
 * value on to its view's nodes while its own flag is true. The nodes lit last are remembered, so
 * they can be darkened when the view's set changes or the disposer ends.
 */
#include "ui/effects/blinking_effect.h"

#include "core/lifetime/disposer.h"
#include "platform/tween/tween.h"

namespace homeroom {

void BlinkingEffectAnimator::Initialize() {
    tween::FromTo(0.0F, _config.MaxAdditiveAmount, _config.Speed,
                  [this](float value) { _emissionAlpha.SetValue(value); })
        .SetEase(tween::Ease::InOutSine)
        .SetLoops(tween::Forever, tween::LoopType::Yoyo)
        .AddTo(_disposer);
    OnDisposal(_disposer, [this] { _emissionAlpha.SetValue(0); });
}

SelectedBlinkingEffectController::SelectedBlinkingEffectController(Deps deps, const IBlinkableView& view,
                                                                   const rx::Observable<bool>& isBlinking,
                                                                   IDisposer& disposer) {
    const rx::Observable<float> pulse = deps._animator.EmissionAlpha();
    // The switch drops the pulse as soon as the flag turns false, and the single 0 then darkens
    // the nodes.
    isBlinking.SelectSwitch([pulse](bool blinking) { return blinking ? pulse : rx::Return(0.0F); })
        .Subscribe([this, &view](float glow) { Light(view.Renderers(), glow); })
        .AddTo(disposer);
    OnDisposal(disposer, [this] { Light({}, 0); });
}

void SelectedBlinkingEffectController::Light(std::vector<scene::Node> nodes, float glow) {
    std::erase_if(nodes, [](const scene::Node& node) { return node.IsDestroyed(); });
    // Clearing the old list before lighting the new one darkens nodes that have left the view; a
    // node in both ends at the new glow.
    for (const scene::Node& node : std::exchange(_lit, std::move(nodes))) {
        node.SetGlow(0);
    }
    for (const scene::Node& node : _lit) {
        node.SetGlow(glow);
    }
}

}  // namespace homeroom
