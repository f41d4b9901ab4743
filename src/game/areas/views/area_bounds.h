#pragma once

#include "game/areas/ids/area_type.h"
#include "game/areas/level/ground_plan.h"

namespace homeroom {

class Random;

/// A rectangle in which characters may stand.
struct AreaBounds {
    /// In the world.
    GroundRect Bounds;
    /// Its centre, relative to the area.
    Vector3 Position{};
    homeroom::SubAreaType SubAreaType = homeroom::SubAreaType::Default;

    Vector3 GetRandomPoint(Random& random) const;
};

}  // namespace homeroom
