/*
 * Sorts a direction into one of four quadrants by the sign and size of its angle in the XY plane.
 */
#include "extensions/vector_extensions.h"

#include <numbers>

#include "platform/base/errors.h"

namespace homeroom {
inline namespace VectorExtensions {

FacingDirection ToFourWayFacingDirection(Vector3 direction) {
    // Kept as a double: the float nearest to a right angle is slightly larger, so (0, 1) fails the
    // less-than test and gives UpLeft.
    constexpr double RightAngle = std::numbers::pi / 2;
    const float angle = std::atan2(direction.y, direction.x);
    if (std::isnan(angle)) throw Exception("ToFourWayFacingDirection no supported");
    if (angle >= 0) return angle < RightAngle ? FacingDirection::UpRight : FacingDirection::UpLeft;
    return angle < -RightAngle ? FacingDirection::DownLeft : FacingDirection::DownRight;
}

}  // namespace VectorExtensions
}  // namespace homeroom
