#pragma once

#include <string>
#include <vector>

#include "platform/json/fields.h"
#include "platform/math/geometry.h"

namespace homeroom {

/// A place on the ground and the way something faces there. In a file: `[x, z]` or `[x, z, yaw]`.
struct Spot {
    Vector3 Position{};
    /// Degrees about the vertical axis: 0 faces +Z, 90 faces +X.
    float Yaw = 0;

    static Spot FromJson(const json::Value& json);

    Quaternion Rotation() const;
    /// Where something ends up that is given relative to this spot.
    Spot Place(const Spot& local) const;
};

/// A rectangle on the ground, along the axes. In a file: `[minX, minZ, maxX, maxZ]`.
struct GroundRect {
    Vector3 Min{};
    Vector3 Max{};

    static GroundRect FromJson(const json::Value& json);

    Vector3 Center() const { return (Min + Max) / 2.0F; }
    Vector3 Size() const { return Max - Min; }
};

/// One model, shown at any number of spots.
struct Prop {
    std::string Model;
    std::vector<Spot> At{Spot{}};
    Vector3 Scale{1};
    JSON_FIELDS(Model, At, Scale);
};

}  // namespace homeroom
