#pragma once

#include "platform/scene/camera.h"

namespace homeroom {
inline namespace CameraExtensions {

/// The view's width and height as a flat box round the camera's position.
scene::Box OrthographicBounds(const scene::Camera& camera);

/// The camera's position with X and Y moved so that those bounds lie inside `limit`, as far as they fit.
Vector3 GetClampedPositionInsideBounds(const scene::Camera& camera, const scene::Box& limit);

}  // namespace CameraExtensions
}  // namespace homeroom
