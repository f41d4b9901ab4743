#pragma once

#include "platform/scene/box.h"

namespace homeroom::scene {

/// The orthographic camera. Screen points are in the units of `Viewport`, from the top left corner.
struct Camera {
    /// How far behind the pivot the camera stands; it sees as far beyond.
    static constexpr float Distance = 150;

    /// The point in the middle of the screen.
    Vector3 Pivot{0};
    /// Half the view's height, in metres.
    float OrthographicSize = 14;
    float Yaw = 45;
    float Pitch = 30;
    /// The window's size in the units of pointer events. The host keeps it current.
    Vector2 Viewport{540, 960};

    float Aspect() const { return Viewport.x / Viewport.y; }
    /// Turns +X to the screen's right, +Y to its top and +Z towards the viewer.
    Quaternion Rotation() const { return FromEuler({-Pitch, Yaw, 0}); }
    Vector3 Position() const { return Pivot + Rotation() * Vector3(0, 0, Distance); }

    Vector2 WorldToScreen(Vector3 point) const;
    Rect WorldToScreen(const Box& box) const;
    Ray ScreenPointToRay(Vector2 point) const;
    /// The point at height 0 that shows at a screen point.
    Vector3 ScreenToGround(Vector2 point) const;
};

}  // namespace homeroom::scene
