/*
 * Gathers what is reported between frames in `_next`, which `BeginFrame` copies to `_frame` for
 * the game to read. Touches feed the mouse's `Press`, `Move` and `Release`, so both share one path
 * to a tap. Keys and taps queue up until `BeginFrame` announces them.
 */
#include "platform/host/input.h"

namespace homeroom::host {
namespace {

bool HasLifted(const Touch& touch) {
    return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
}

}  // namespace

void Input::Press(Vector2 position) {
    _next.Position = position;
    _next.Pressed = _next.Held = true;
    _tapOrigin = _isOverInterface(position) ? std::nullopt : std::optional(position);
}

void Input::Move(Vector2 position) {
    _next.Position = position;
    // Straying 6 across and 8 down is a distance of 10, already a drag; coming back does not
    // restore the tap.
    if (_tapOrigin && glm::distance(*_tapOrigin, position) >= DragThreshold) _tapOrigin.reset();
}

void Input::Release(Vector2 position) {
    Move(position);
    // After `Cancel` nothing is held, so a late release reports nothing.
    if (!std::exchange(_next.Held, false)) return;
    _next.Released = true;
    // A panel may have opened under the finger since the press.
    if (std::exchange(_tapOrigin, std::nullopt) && !_isOverInterface(position)) _taps.push_back(position);
}

void Input::Report(const Touch& touch) {
    auto& touches = _next.Touches;
    if (touch.Phase == TouchPhase::Began) {
        // Also true of an empty list. A further finger, while one is down, ends the chance of a
        // tap.
        if (std::ranges::all_of(touches, HasLifted)) {
            _pointerTouch = touch.Id;
            Press(touch.Position);
        } else {
            _tapOrigin.reset();
        }
        touches.push_back(touch);
        return;
    }

    const auto known = std::ranges::find_if(touches, [&](const Touch& t) { return t.Id == touch.Id && !HasLifted(t); });
    if (known == touches.end()) return;
    known->Position = touch.Position;
    // A touch that began and moved within one frame stays `Began`, but a lift replaces any phase.
    if (HasLifted(touch) || known->Phase == TouchPhase::Stationary) known->Phase = touch.Phase;
    if (_pointerTouch == touch.Id) HasLifted(touch) ? Release(touch.Position) : Move(touch.Position);
}

void Input::Cancel() {
    _tapOrigin.reset();
    _next.Pressed = _next.Held = false;
    for (auto& touch : _next.Touches) {
        touch.Phase = TouchPhase::Canceled;
    }
}

void Input::BeginFrame() {
    _frame = _next;
    _next.Pressed = _next.Released = false;
    _next.Wheel = 0;
    // `_frame` already has the lifted touches, so they show for exactly one frame.
    std::erase_if(_next.Touches, HasLifted);
    for (auto& touch : _next.Touches) {
        touch.Phase = TouchPhase::Stationary;
    }

    // Emptied before announcing: a key that a listener reports waits for the next frame.
    for (const auto& key : std::exchange(_keys, {})) {
        _onKey.OnNext(key);
    }
    for (const auto tap : std::exchange(_taps, {})) {
        _onWorldTap.OnNext(tap);
    }
}

}  // namespace homeroom::host
