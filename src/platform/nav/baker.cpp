/*
 * Turns rectangles on a flat floor into the bytes of a single Detour tile. `FloorGrid` paints
 * walkable footprints and then obstacles into a grid of cells, whose free cells become Recast
 * spans. `BuildPolygons` shrinks that floor by the agent's radius and traces it into regions,
 * outlines and polygons, which `BakeTile` hands to Detour. A step that fails ends the bake with an
 * `ArgumentException`, and the owning pointers release the buffers made so far.
 */
#include "platform/nav/baker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include <fmt/core.h>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "platform/base/errors.h"
#include "platform/nav/mesh.h"

namespace homeroom::nav {
namespace {

constexpr float CellSize = 0.1F;
constexpr float CellHeight = 0.1F;
// No span is added above the floor, so this headroom only has to satisfy the libraries and set the
// top of the field.
constexpr int HeadroomCells = 3;
constexpr int ClimbCells = 1;
// Smaller islands are pockets between furniture: a point sampled there could never be reached.
constexpr int MinIslandCells = 150;
// Regions below this size are merged into a neighbour where possible. A cell covers 0.01 square
// metres, so 400 make 4.
constexpr int MergeRegionCells = 400;
// How far a simplified outline may stray from the cells' true border: 0.9 cells, or 9 cm.
constexpr float MaxOutlineErrorCells = 0.9F;
// Detour weighs routes by the midpoints of edges, so long edges make it choose detours.
constexpr int MaxEdgeCells = 30;
constexpr unsigned short WalkableFlag = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, std::string_view step) {
    if (!succeeded) throw ArgumentException(fmt::format("Cannot bake the walkable mesh: {}", step));
}

/// A footprint, grown by a margin on every side, in the form that tests points quickly.
class Shape {
public:
    // The y of these vectors is world z. At a yaw of 90 degrees the local z axis becomes (1, 0),
    // world +X, the same sense in which agents turn. A negative size counts as its absolute value.
    Shape(const Footprint& footprint, float margin)
        : _center(footprint.Center),
          _halfSize(glm::abs(footprint.Size) / 2.0F + margin),
          _axisX(std::cos(glm::radians(footprint.YawDegrees)), -std::sin(glm::radians(footprint.YawDegrees))),
          _axisZ(-_axisX.y, _axisX.x) {}

    Vector2 Min() const { return _center - Reach(); }
    Vector2 Max() const { return _center + Reach(); }

    bool Contains(float x, float z) const {
        x -= _center.x;
        z -= _center.y;
        return std::abs(x * _axisX.x + z * _axisX.y) <= _halfSize.x &&
               std::abs(x * _axisZ.x + z * _axisZ.y) <= _halfSize.y;
    }

private:
    // Half the extent of the enclosing upright box: half sizes of 1 and 2 at 90 degrees reach 2
    // along x and 1 along z.
    Vector2 Reach() const { return glm::abs(_axisX) * _halfSize.x + glm::abs(_axisZ) * _halfSize.y; }

    Vector2 _center;
    Vector2 _halfSize;
    Vector2 _axisX;
    Vector2 _axisZ;
};

/// Which cells of the floor are free. A flat level needs no more of Recast's rasteriser than this.
class FloorGrid {
public:
    explicit FloorGrid(const Geometry& geometry) {
        // Lets rectangles that meet exactly on a row of cell centres both claim it.
        constexpr float SeamMargin = 0.001F;
        // Lets an obstacle thinner than a cell still cover one.
        constexpr float ObstacleMargin = CellSize / 2 - SeamMargin;
        // Must come first, since painting needs the origin and size. Obstacles follow the walkable
        // footprints so that they win wherever both cover a cell.
        FitAround(geometry.Walkable);
        for (const Footprint& footprint : geometry.Walkable) {
            Paint(Shape(footprint, SeamMargin), true);
        }
        for (const Footprint& footprint : geometry.Obstacles) {
            // A wall 0.02 m thick reaches 0.01 + 0.049 = 0.059 m from its middle line. Cell
            // centres lie 0.1 m apart, so one along each grid row is caught when the wall stands
            // square to the grid.
            const bool isThin = std::min(footprint.Size.x, footprint.Size.y) < CellSize;
            Paint(Shape(footprint, isThin ? ObstacleMargin : SeamMargin), false);
        }
    }

    Owned<rcHeightfield> ToHeightfield(rcContext& context) const {
        const Vector2 end = _origin + Vector2(_size) * CellSize;
        // Starts one cell below zero so that the top of a span from 0 to 1, the surface walked on,
        // lies at height 0.
        const float min[] = {_origin.x, -CellHeight, _origin.y};
        const float max[] = {end.x, HeadroomCells * CellHeight, end.y};
        Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
        Require(rcCreateHeightfield(&context, *field, _size.x, _size.y, min, max, CellSize, CellHeight), "heightfield");
        const unsigned char* cell = _free.data();
        for (int z = 0; z < _size.y; ++z) {
            for (int x = 0; x < _size.x; ++x) {
                // The pointer moves on for blocked cells too, keeping step with the row-by-row
                // layout that `Paint` writes.
                if (*cell++ != 0) rcAddSpan(&context, *field, x, z, 0, 1, RC_WALKABLE_AREA, ClimbCells);
            }
        }
        return field;
    }

private:
    void FitAround(const std::vector<Footprint>& footprints) {
        Vector2 min(std::numeric_limits<float>::max());
        Vector2 max = -min;
        for (const Footprint& footprint : footprints) {
            // The extra cell on each side leaves room for a blocked rim around the floor.
            const Shape shape(footprint, CellSize);
            min = glm::min(min, shape.Min());
            max = glm::max(max, shape.Max());
        }
        // Snapped to whole multiples of the cell size, so the lattice does not shift with small
        // changes to the rectangles.
        _origin = glm::floor(min / CellSize) * CellSize;
        _size = CellAt(max) + 1;
        // New cells are zero, so whatever no walkable footprint paints stays blocked.
        _free.resize(static_cast<size_t>(_size.x) * _size.y);
    }

    glm::ivec2 CellAt(Vector2 point) const { return glm::floor((point - _origin) / CellSize); }

    void Paint(const Shape& shape, bool free) {
        // Clamped because obstacles do not shape the grid and may stick out of it. For one wholly
        // outside, `last` falls below `first` on some axis and nothing is painted.
        const glm::ivec2 first = glm::max(CellAt(shape.Min()), 0);
        const glm::ivec2 last = glm::min(CellAt(shape.Max()), _size - 1);
        const Vector2 firstCenter = _origin + CellSize / 2;
        for (int z = first.y; z <= last.y; ++z) {
            unsigned char* row = &_free[static_cast<size_t>(z) * _size.x];
            for (int x = first.x; x <= last.x; ++x) {
                if (shape.Contains(firstCenter.x + x * CellSize, firstCenter.y + z * CellSize)) row[x] = free;
            }
        }
    }

    Vector2 _origin{};
    glm::ivec2 _size{};
    std::vector<unsigned char> _free;
};

Owned<rcPolyMesh> BuildPolygons(const Geometry& geometry) {
    rcContext context(false);
    const Owned<rcHeightfield> field = FloorGrid(geometry).ToHeightfield(context);

    const Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // Rounded to whole cells: a radius of 0.28 m erodes 3 cells, one of 0.24 m erodes 2.
    const int radiusCells = static_cast<int>(std::lround(geometry.AgentRadius / CellSize));
    Require(rcBuildCompactHeightfield(&context, HeadroomCells, ClimbCells, *field, *floor), "floor");
    Require(rcErodeWalkableArea(&context, radiusCells, *floor), "erosion");
    Require(rcBuildDistanceField(&context, *floor), "distance field");
    Require(rcBuildRegions(&context, *floor, 0, MinIslandCells, MergeRegionCells), "regions");

    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *floor, MaxOutlineErrorCells, MaxEdgeCells, *outlines), "outlines");
    // Recast can succeed with no outline at all, for instance when erosion has consumed every
    // narrow strip.
    Require(outlines->nconts > 0, "nothing is left to walk on");

    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons), "polygons");
    // Detour's default filter passes only polygons that share a flag with it, so a polygon without
    // flags could not be walked on.
    std::fill_n(polygons->flags, polygons->npolys, WalkableFlag);
    return polygons;
}

}  // namespace

std::vector<unsigned char> BakeTile(const Geometry& geometry) {
    // `FitAround` begins with inverted bounds and would have no usable size without a rectangle.
    Require(!geometry.Walkable.empty(), "there is no walkable rectangle");
    const Owned<rcPolyMesh> polygons = BuildPolygons(geometry);

    // What stays zero means no detail mesh, no off-mesh links and tile position 0, 0.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyFlags = polygons->flags;
    params.polyAreas = polygons->areas;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    std::copy_n(polygons->bmin, 3, params.bmin);
    std::copy_n(polygons->bmax, 3, params.bmax);
    params.walkableHeight = HeadroomCells * CellHeight;
    params.walkableRadius = geometry.AgentRadius;
    params.walkableClimb = ClimbCells * CellHeight;
    // Vertices are stored as cell counts from `bmin`; these two sizes turn them back into metres,
    // so they must match the grid's.
    params.cs = CellSize;
    params.ch = CellHeight;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "tile");
    // Detour allocated the buffer, so `dtFree` must release it, which happens after the returned
    // vector has copied the bytes.
    const Owned<void> owner(data, dtFree);
    return {data, data + size};
}

}  // namespace homeroom::nav
