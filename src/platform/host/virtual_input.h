#pragma once

#include <string_view>

#include "platform/math/geometry.h"

namespace homeroom::host {

class Surface;

/// A mouse and keyboard for scripts and tests. Their events take the same way as those of the real ones.
class VirtualInput {
public:
    explicit VirtualInput(Surface& surface) : _surface(surface) {}

    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release();
    /// Turns the wheel where the pointer is. Positive steps are away from the player.
    void Wheel(float steps);
    /// Presses and releases a key named as in menus: "Esc", "F1", "A". Throws `ArgumentException` for other names.
    void Key(std::string_view name);

    Vector2 Position() const { return _position; }

private:
    Surface& _surface;
    Vector2 _position{0};
    bool _held = false;
};

}  // namespace homeroom::host
