/*
 * Reads spots and rectangles from arrays of numbers, with the height set to 0, and converts spots
 * from one frame to another.
 */
#include "game/areas/level/ground_plan.h"

#include "platform/json/value.h"

namespace homeroom {

Spot Spot::FromJson(const json::Value& json) {
    const json::Array& numbers = json.AsArray();
    json::Require(numbers.size() == 2 || numbers.size() == 3, "a spot is [x, z] or [x, z, yaw]");
    return {{numbers[0].AsFloat(), 0, numbers[1].AsFloat()}, numbers.size() == 3 ? numbers[2].AsFloat() : 0};
}

Quaternion Spot::Rotation() const {
    // A positive turn about +Y takes +Z towards +X, which is what gives `Yaw` its meaning.
    return glm::angleAxis(glm::radians(Yaw), Vector3(0, 1, 0));
}

Spot Spot::Place(const Spot& local) const {
    // Seen from [5, 5, 90], the local spot [0, 1] lies at [6, 5]. Yaws are added without wrapping.
    return {Position + Rotation() * local.Position, Yaw + local.Yaw};
}

GroundRect GroundRect::FromJson(const json::Value& json) {
    const json::Array& numbers = json.AsArray();
    json::Require(numbers.size() == 4, "a rectangle is [minX, minZ, maxX, maxZ]");
    const GroundRect rect{{numbers[0].AsFloat(), 0, numbers[1].AsFloat()},
                          {numbers[2].AsFloat(), 0, numbers[3].AsFloat()}};
    // The comparison is strict, so a rectangle without width or depth is refused too.
    json::Require(rect.Min.x < rect.Max.x && rect.Min.z < rect.Max.z, "a rectangle's minimum comes first");
    return rect;
}

}  // namespace homeroom
