#pragma once

#include "platform/math/geometry.h"

namespace homeroom {

/// The quadrants, counter-clockwise from +X.
enum class FacingDirection { UpRight, UpLeft, DownLeft, DownRight };

inline namespace VectorExtensions {

inline Vector3 Direction(Vector3 from, Vector3 to) {
    return to - from;
}

/// By X and Y alone. Straight up and straight down both face left. Throws if either is not a number.
FacingDirection ToFourWayFacingDirection(Vector3 direction);

}  // namespace VectorExtensions
}  // namespace homeroom
