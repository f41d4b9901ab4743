/*
 * Answers where one can stand and how to walk there on a flat level, which is baked into a single
 * Detour tile. Points drop to height 0 on the way in and get the floor's height on the way out. A
 * path goes through `Locate` for both ends, then `Connect`, which finds a corridor of polygons and
 * pulls it tight into corners. `Mesh::CalculatePath` is const yet writes to buffers inside
 * `Query`, so calls on one mesh must not overlap.
 */
#include "platform/nav/mesh.h"

#include <array>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "platform/base/errors.h"
#include "platform/nav/baker.h"
#include "platform/nav/internal/detour_mesh.h"

namespace homeroom::nav {
namespace {

constexpr int MaxSearchNodes = 8192;
constexpr int MaxPathPolygons = 1024;
constexpr int MaxCorners = 256;
// Rounding leaves a point that was taken from the mesh's edge slightly outside it.
constexpr float OnMeshTolerance = 0.02F;

}  // namespace

float Path::Length() const {
    float length = 0;
    for (size_t i = 1; i < Corners.size(); ++i) {
        length += glm::distance(Corners[i - 1], Corners[i]);
    }
    return length;
}

class Mesh::Query {
public:
    /// A point of the mesh, in Detour's space, where the floor is at height 0.
    struct Location {
        dtPolyRef Polygon = 0;
        Vector3 Point{};
    };

    explicit Query(const Geometry& geometry) : _tile(BakeTile(geometry)), _floorHeight(geometry.FloorHeight) {
        if (dtStatusFailed(_mesh.init(_tile.data(), static_cast<int>(_tile.size()), 0)) ||
            dtStatusFailed(_query.init(&_mesh, MaxSearchNodes))) {
            throw ArgumentException("Cannot load the walkable mesh");
        }
    }

    Vector3 ToWorld(Vector3 point) const { return {point.x, _floorHeight, point.z}; }
    // A crowd changes nothing of the mesh, but Detour asks for it without const.
    internal::DetourMesh Native() const { return {const_cast<dtNavMesh*>(&_mesh), _floorHeight}; }

    std::optional<Location> Locate(Vector3 point, float maxDistance) const {
        point.y = 0;
        // Detour searches a box, whose corners lie farther off than `maxDistance`, so the distance
        // is checked again below. With a limit of 1, a point 0.9 away along both axes is in the
        // box but 1.27 away, and is refused.
        const Vector3 reach(maxDistance, 1, maxDistance);
        Location nearest;
        _query.findNearestPoly(&point.x, &reach.x, &_filter, &nearest.Polygon, &nearest.Point.x);
        if (nearest.Polygon == 0 || glm::distance(point, nearest.Point) > maxDistance + 1e-4F) return std::nullopt;
        return nearest;
    }

    bool Connect(const Location& from, const Location& to, Path& path) {
        int polygonCount = 0;
        _query.findPath(from.Polygon, to.Polygon, &from.Point.x, &to.Point.x, &_filter, _corridor.data(), &polygonCount,
                        MaxPathPolygons);
        // When the goal cannot be reached, Detour still returns a way to the nearest polygon it
        // found. Only a corridor that ends in the goal's own polygon counts.
        if (polygonCount == 0 || _corridor[polygonCount - 1] != to.Polygon) return false;

        int cornerCount = 0;
        const dtStatus status = _query.findStraightPath(&from.Point.x, &to.Point.x, _corridor.data(), polygonCount,
                                                        &_corners[0].x, nullptr, nullptr, &cornerCount, MaxCorners);
        // A walk that fills the corner buffer is refused, not cut short. `path` is still untouched
        // here, so it stays empty.
        if (dtStatusFailed(status) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) return false;
        for (int i = 0; i < cornerCount; ++i) {
            path.Corners.push_back(ToWorld(_corners[i]));
        }
        return true;
    }

private:
    // Detour reads the tile in place and does not free it, so this is declared before `_mesh` and
    // outlives it.
    std::vector<unsigned char> _tile;
    float _floorHeight;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    std::array<dtPolyRef, MaxPathPolygons> _corridor{};
    std::array<Vector3, MaxCorners> _corners{};
};

// The query stays at one address on the heap, so moving a `Mesh` keeps valid the pointers to its
// Detour mesh.
Mesh::Mesh(const Geometry& geometry) : _query(std::make_unique<Query>(geometry)) {}
Mesh::Mesh(Mesh&&) noexcept = default;
Mesh& Mesh::operator=(Mesh&&) noexcept = default;
Mesh::~Mesh() = default;

internal::DetourMesh Mesh::Native() const {
    return _query->Native();
}

std::optional<Vector3> Mesh::SamplePosition(Vector3 point, float maxDistance) const {
    const auto nearest = _query->Locate(point, maxDistance);
    if (!nearest) return std::nullopt;
    return _query->ToWorld(nearest->Point);
}

bool Mesh::CalculatePath(Vector3 from, Vector3 to, Path& path) const {
    path.Corners.clear();
    const auto start = _query->Locate(from, OnMeshTolerance);
    const auto end = _query->Locate(to, OnMeshTolerance);
    return start && end && _query->Connect(*start, *end, path);
}

}  // namespace homeroom::nav
