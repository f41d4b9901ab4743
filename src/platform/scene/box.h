#pragma once

#include <array>
#include <limits>
#include <optional>

#include "platform/math/geometry.h"

namespace homeroom::scene {

using Matrix = glm::mat4;

struct Ray {
    Vector3 Origin{0};
    Vector3 Direction{0, -1, 0};

    Vector3 At(float distance) const { return Origin + Direction * distance; }
    /// Where the ray's line crosses the level plane at `height`.
    std::optional<Vector3> GroundPoint(float height = 0) const;
};

/// An axis-aligned box; empty until something is added.
struct Box {
    Vector3 Min{std::numeric_limits<float>::max()};
    Vector3 Max{std::numeric_limits<float>::lowest()};

    static Box Around(Vector3 center, Vector3 size) { return {center - size / 2.0F, center + size / 2.0F}; }

    bool IsEmpty() const { return Min.x > Max.x; }
    Vector3 Center() const { return (Min + Max) / 2.0F; }
    Vector3 Size() const { return Max - Min; }
    Vector3 Extents() const { return Size() / 2.0F; }
    std::array<Vector3, 8> Corners() const;

    void Add(Vector3 point);
    void Add(const Box& other);
    /// The smallest box that holds this one after the transform.
    Box Transformed(const Matrix& transform) const;
    /// How far along the ray it enters the box.
    std::optional<float> Hit(const Ray& ray) const;

    bool operator==(const Box&) const = default;
};

/// From degrees about X, Y and Z: roll first, then pitch, then yaw. A yaw of 90 turns +Z to +X.
Quaternion FromEuler(Vector3 degrees);
inline Quaternion FromYaw(float degrees) {
    return FromEuler({0, degrees, 0});
}
/// The rotation that turns +Z to `direction` and keeps Y upwards.
Quaternion LookRotation(Vector3 direction);

Matrix Compose(Vector3 position, Quaternion rotation, Vector3 scale = Vector3(1));

}  // namespace homeroom::scene
