#pragma once

#include <vector>

#include "platform/tween/tween.h"

namespace homeroom::tween {

/// A place on a path of straight segments.
struct PathPose {
    Vector3 Position{};
    /// The unit vector towards the point ahead, or zero on a path without length.
    Vector3 Heading{};
    /// The index of the last point that has been passed.
    size_t Waypoint = 0;
};

using PathFollower = std::function<void(const PathPose&)>;

/// Moves from the first point through the others. `lookAhead` is a share of the whole length: it rounds the turns.
Tween Path(std::vector<Vector3> points, float seconds, PathFollower follow, float lookAhead = 0);

/// As `Path`, taking as long as the length needs at `speed` units a second.
Tween PathAtSpeed(std::vector<Vector3> points, float speed, PathFollower follow, float lookAhead = 0);

}  // namespace homeroom::tween
