/*
 * Converts between world and screen points without perspective. WorldToScreen and ScreenPointToRay
 * scale by inverse factors, so they must change together. ScreenToGround follows the ray down to
 * height 0.
 */
#include "platform/scene/camera.h"

namespace homeroom::scene {

Vector2 Camera::WorldToScreen(Vector3 point) const {
    const Vector3 seen = glm::conjugate(Rotation()) * (point - Pivot);
    // By default a metre is 960 / 2 / 14, about 34.3 units.
    return Viewport / 2.0F + Vector2(seen.x, -seen.y) * (Viewport.y / 2 / OrthographicSize);
}

Rect Camera::WorldToScreen(const Box& box) const {
    Box flat;
    for (const Vector3 corner : box.Corners()) {
        flat.Add(Vector3(WorldToScreen(corner), 0));
    }
    return {flat.Min.x, flat.Min.y, flat.Size().x, flat.Size().y};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector2 offset = (point - Viewport / 2.0F) * (2 * OrthographicSize / Viewport.y);
    const Quaternion rotation = Rotation();
    return {Pivot + rotation * Vector3(offset.x, -offset.y, Distance), rotation * Vector3(0, 0, -1)};
}

Vector3 Camera::ScreenToGround(Vector2 point) const {
    // A level view has no ground point, so the pivot stands in.
    return ScreenPointToRay(point).GroundPoint().value_or(Pivot);
}

}  // namespace homeroom::scene
