#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/geometry.h"

namespace homeroom::nav {

namespace internal {
struct DetourMesh;
}

/// A rectangle on the ground. The `y` of its vectors is the world's Z.
struct Footprint {
    Vector2 Center{};
    Vector2 Size{};
    /// About the vertical axis, as a scene node turns.
    float YawDegrees = 0;
};

/// What a mesh is baked from. Walkable rectangles that touch or overlap are joined.
struct Geometry {
    std::vector<Footprint> Walkable;
    std::vector<Footprint> Obstacles;
    /// How far the mesh keeps from obstacles and outer edges. A gap is passable from twice this plus 0.3 m.
    float AgentRadius = 0.2F;
    float FloorHeight = 0;
};

/// The start, every turn and the end of a walk. Reusing one keeps path finding free of allocations.
struct Path {
    std::vector<Vector3> Corners;

    float Length() const;
};

/// How far apart two points are on the ground, whatever their heights.
inline float GroundDistance(Vector3 from, Vector3 to) {
    return glm::distance(Vector2(from.x, from.z), Vector2(to.x, to.z));
}

/// Where characters can walk in a flat level. Distances are measured on the ground: heights are ignored.
class Mesh {
public:
    /// Bakes the mesh. Throws `ArgumentException` if nothing is left to walk on.
    explicit Mesh(const Geometry& geometry);
    Mesh(Mesh&&) noexcept;
    Mesh& operator=(Mesh&&) noexcept;
    ~Mesh();

    /// The nearest point of the mesh, if there is one within `maxDistance`.
    std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance) const;

    /// Fills `path` with a way between two points of the mesh. False, and an empty path, if none leads all the way.
    bool CalculatePath(Vector3 from, Vector3 to, Path& path) const;

private:
    friend class Crowd;
    internal::DetourMesh Native() const;

    class Query;
    std::unique_ptr<Query> _query;
};

}  // namespace homeroom::nav
