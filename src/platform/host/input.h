#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/rx/subject.h"

namespace homeroom::host {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int Id = 0;
    Vector2 Position{0};
    TouchPhase Phase = TouchPhase::Began;
};

/// The mouse, the fingers and the keys as they were when the frame began, whatever the interface made of them.
/// Positions are in logical pixels from the window's top left corner. The first finger acts as the mouse too.
class Input {
public:
    /// A press that strays this far, in pixels, is a drag and no longer a tap.
    static constexpr float DragThreshold = 10;

    /// `isOverInterface` says whether a widget would take a press at a point.
    explicit Input(std::function<bool(Vector2)> isOverInterface) : _isOverInterface(std::move(isOverInterface)) {}

    Vector2 PointerPosition() const { return _frame.Position; }
    /// The left button went down since the last frame.
    bool WasPressed() const { return _frame.Pressed; }
    bool IsHeld() const { return _frame.Held; }
    bool WasReleased() const { return _frame.Released; }
    /// Notches of the wheel since the last frame, positive away from the player.
    float WheelSteps() const { return _frame.Wheel; }
    /// Oldest first. A finger that has lifted stays for one frame.
    std::span<const Touch> Touches() const { return _frame.Touches; }
    bool IsPointerOverInterface() const { return _isOverInterface(_frame.Position); }

    /// Keys by their names in menus: "Esc", "F1", "A", "Ctrl+S".
    rx::Observable<std::string> OnKey() const { return _onKey; }
    /// Taps that no widget took.
    rx::Observable<Vector2> OnWorldTap() const { return _onWorldTap; }

    // What the window reports between frames.
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    void Scroll(float steps) { _next.Wheel += steps; }
    void Report(const Touch& touch);
    void PressKey(std::string name) { _keys.push_back(std::move(name)); }
    /// Ends the press and every touch without a tap.
    void Cancel();

    /// Makes what was reported the state of this frame, and announces the keys and taps.
    void BeginFrame();

private:
    struct State {
        Vector2 Position{0};
        bool Pressed = false;
        bool Held = false;
        bool Released = false;
        float Wheel = 0;
        std::vector<Touch> Touches;
    };

    std::function<bool(Vector2)> _isOverInterface;
    State _frame;
    State _next;
    /// Where the press began, for as long as it may become a tap on the world.
    std::optional<Vector2> _tapOrigin;
    /// The finger that acts as the mouse.
    std::optional<int> _pointerTouch;
    std::vector<Vector2> _taps;
    std::vector<std::string> _keys;
    rx::Subject<std::string> _onKey = rx::Subject<std::string>::Isolating();
    rx::Subject<Vector2> _onWorldTap = rx::Subject<Vector2>::Isolating();
};

}  // namespace homeroom::host
