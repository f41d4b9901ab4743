#pragma once

#include <functional>

#include "platform/math/geometry.h"

namespace homeroom::tween {

/// Maps the share of the time that has passed to an offset from the resting value. It starts and ends at zero.
using Wobble = std::function<Vector3(float)>;

/// Swings out to `punch`, then back and forth ever less, `vibrato` times a second.
/// `elasticity`, from 0 to 1, is how far it swings past the resting value.
Wobble PunchWobble(Vector3 punch, float seconds, int vibrato, float elasticity);

/// Jerks from side to side ever less, `vibrato` times a second, by up to `strength` along each axis.
/// Each jerk turns back, give or take `randomnessDegrees`. The same arguments always give the same shake.
Wobble ShakeWobble(Vector3 strength, float seconds, int vibrato, float randomnessDegrees);

}  // namespace homeroom::tween
