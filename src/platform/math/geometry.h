/*
 * Aliases glm's types for positions and rotations, and adds an axis-aligned rectangle with
 * half-open bounds.
 */
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace homeroom {

using Vector2 = glm::vec2;
/// World space is in metres with Y up.
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    // With X = 0 and Width = 2, x = 0 is inside and x = 2 is not.
    bool Contains(Vector2 point) const {
        return point.x >= X && point.x < X + Width && point.y >= Y && point.y < Y + Height;
    }
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    bool Overlaps(const Rect& other) const {
        return X < other.X + other.Width && other.X < X + Width && Y < other.Y + other.Height && other.Y < Y + Height;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace homeroom
