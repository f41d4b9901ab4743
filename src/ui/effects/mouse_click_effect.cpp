/*
 * Polls the input on each update and, on a press with at most one touch, moves the ring to the
 * pointer and restarts its growth from scale 1.
 */
#include "ui/effects/mouse_click_effect.h"

#include "platform/host/input.h"
#include "platform/loop/loop.h"
#include "platform/tween/targets.h"
#include "platform/widgets/stage.h"

namespace homeroom {
namespace {

constexpr float SpreadSeconds = 0.2F;

}  // namespace

void MouseClickEffect::Initialize() {
    _stage.SetCursorVisible(!_recordMode);
    _disposer.Add(_tween);
    _loop.On(Phase::Update).Subscribe([this] { Update(); }).AddTo(_disposer);
}

void MouseClickEffect::Update() {
    const bool pressed = _input.WasPressed() && _input.Touches().size() <= 1;
    // In record mode the view follows the pointer between presses too, since the system cursor is
    // hidden then.
    if (pressed || _recordMode) SetScreenPosition(_input.PointerPosition());
    if (!pressed) return;

    _clickEffect.SetScale(1);
    _clickEffect.SetVisible(true);
    // Unscaled timing keeps the ring spreading while game time is slowed.
    _tween.Set(tween::ScaleTo(_clickEffect, float(GetNumber("scaleFactor")), SpreadSeconds)
                   .SetTiming(tween::Timing::Unscaled)
                   .OnComplete([this] { _clickEffect.SetVisible(false); })
                   .ToDisposable());
}

}  // namespace homeroom
