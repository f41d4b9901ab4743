/*
 * Draws x and z independently within the world rectangle and takes its lowest y, so the points lie
 * flat.
 */
#include "game/areas/views/area_bounds.h"

#include "platform/loop/random.h"

namespace homeroom {

Vector3 AreaBounds::GetRandomPoint(Random& random) const {
    const float x = random.Range(Bounds.Min.x, Bounds.Max.x);
    const float z = random.Range(Bounds.Min.z, Bounds.Max.z);
    return {x, Bounds.Min.y, z};
}

}  // namespace homeroom
