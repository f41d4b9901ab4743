/*
 * Builds a mesh of unit size for each shape at four levels of detail, and picks the level for a
 * part by its size on screen. `Meshes` lays them out in one list, shape by shape and coarse to
 * fine; `MeshIndex` and `EdgeRadius` rely on that layout. The builders centre their shapes on the
 * origin and wind triangles counterclockwise as seen from outside.
 */
#include "platform/render/internal/meshes.h"

namespace homeroom::render {
namespace {

using scene::Shape;

constexpr size_t DetailCount = 4;
// Relies on `Quad` being the last shape; one added after it would get no meshes.
constexpr size_t ShapeCount = static_cast<size_t>(Shape::Quad) + 1;
constexpr float Pi = glm::pi<float>();

/// The sizes in pixels from which the next finer mesh is used.
using DetailSteps = std::array<float, DetailCount - 1>;
constexpr DetailSteps EdgeRadiusSteps{0.6F, 4.5F, 12};
constexpr DetailSteps BallSteps{5, 13, 36};
constexpr DetailSteps CylinderSteps{5, 14, 40};

constexpr std::array<int, DetailCount> EdgeSegments{0, 1, 2, 5};
constexpr std::array<int, DetailCount> BallRings{3, 5, 7, 12};
constexpr std::array<int, DetailCount> BallSides{6, 8, 12, 22};
constexpr std::array<int, DetailCount> CylinderSides{6, 10, 14, 28};

// A unit vector: `fromTop` runs from 0 at +Y to pi at -Y, and `around` starts at +Z and turns
// towards +X.
Vector3 Direction(float fromTop, float around) {
    return {std::sin(fromTop) * std::sin(around), std::cos(fromTop), std::sin(fromTop) * std::cos(around)};
}

void AddTriangle(Mesh& mesh, size_t a, size_t b, size_t c) {
    for (const size_t index : {a, b, c}) {
        // Indices have 16 bits, so a mesh may hold 65536 vertices at most. The largest here, the
        // finest rounded box, has 288.
        mesh.Indices.push_back(static_cast<uint16_t>(index));
    }
}

// The corners must be flat, convex and counterclockwise from outside, as the first three give the
// normal and the rest is a fan: four corners make 0 1 2 and 0 2 3. Each face adds vertices of its
// own, which keeps its edges sharp.
void AddFace(Mesh& mesh, const std::vector<Vector3>& corners) {
    const Vector3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    const size_t first = mesh.Vertices.size();
    for (const Vector3 corner : corners) {
        mesh.Vertices.push_back({corner, normal});
    }
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        AddTriangle(mesh, first, first + i, first + i + 1);
    }
}

/// Joins the vertices so far, which are closed rings from the top down, and leaves out triangles without area.
void JoinRings(Mesh& mesh, size_t sides) {
    const auto coincide = [&](size_t a, size_t b) {
        const Vertex& first = mesh.Vertices[a];
        const Vertex& second = mesh.Vertices[b];
        // Normals count too: vertices of a rounded box share a position and differ only in normal,
        // and the triangles between them must stay.
        return glm::distance(first.Position, second.Position) + glm::distance(first.Normal, second.Normal) < 1e-4F;
    };
    for (size_t top = 0; top + sides < mesh.Vertices.size(); ++top) {
        // Wraps within the ring: with 6 sides, vertex 11 is followed by 11 - 5 + 0 = 6.
        const size_t next = top - top % sides + (top + 1) % sides;
        if (!coincide(top + sides, next + sides)) AddTriangle(mesh, top, top + sides, next + sides);
        if (!coincide(top, next)) AddTriangle(mesh, top, next + sides, next);
    }
}

Mesh Box() {
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-0.5F, 0.5F}) {
            std::vector<Vector3> corners(4);
            for (int i = 0; i < 4; ++i) {
                corners[i][axis] = side;
                // Taking the sign from `side` reverses the order of corners on the negative faces,
                // so their normals point outwards as well.
                corners[i][(axis + 1) % 3] = i == 1 || i == 2 ? side : -side;
                corners[i][(axis + 2) % 3] = i < 2 ? -0.5F : 0.5F;
            }
            AddFace(mesh, corners);
        }
    }
    return mesh;
}

// The radius is not known here, so the vertices of a corner all sit at its very tip and only their
// normals fan out. `segments` must be at least 1, as it divides.
Mesh RoundedBox(int segments) {
    Mesh mesh;
    const float step = Pi / 2 / segments;
    for (int half = 0; half < 2; ++half) {
        for (int ring = 0; ring <= segments; ++ring) {
            for (int quarter = 0; quarter < 4; ++quarter) {
                const Vector3 corner(quarter < 2 ? 0.5F : -0.5F, 0.5F - half, quarter % 3 == 0 ? 0.5F : -0.5F);
                for (int side = 0; side <= segments; ++side) {
                    const Vector3 normal =
                        Direction((half * segments + ring) * step, (quarter * segments + side) * step);
                    mesh.Vertices.push_back({corner, normal});
                }
            }
        }
    }
    const size_t quarter = segments + 1;
    const size_t bottom = mesh.Vertices.size() - 4 * quarter;
    JoinRings(mesh, 4 * quarter);
    // Closes the top and bottom with two triangles each, from one vertex per corner. With 5
    // segments a quarter has 6 vertices, so the top is 0 6 12 and 0 12 18.
    for (const size_t i : {1, 2}) {
        AddTriangle(mesh, 0, i * quarter, (i + 1) * quarter);
        AddTriangle(mesh, bottom, bottom + (i + 1) * quarter, bottom + i * quarter);
    }
    return mesh;
}

Mesh Ball(int rings, int sides) {
    Mesh mesh;
    for (int ring = 0; ring <= rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const Vector3 normal = Direction(ring * Pi / rings, side * 2 * Pi / sides);
            mesh.Vertices.push_back({normal / 2.0F, normal});
        }
    }
    JoinRings(mesh, sides);
    return mesh;
}

Mesh Leaf() {
    constexpr int Rings = 5;
    constexpr int Sides = 8;
    const auto point = [](int ring, int side) {
        // Each ring is turned by half a side against the one above, so a point lies midway below
        // two others.
        return Direction(ring * Pi / Rings, (side + ring / 2.0F) * 2 * Pi / Sides) / 2.0F;
    };
    Mesh mesh;
    for (int ring = 0; ring < Rings; ++ring) {
        for (int side = 0; side < Sides; ++side) {
            // The rings at the poles shrink to a point, so triangles with an edge there are left
            // out; they would have no area to take a normal from.
            if (ring + 1 < Rings) {
                AddFace(mesh, {point(ring, side + 1), point(ring + 1, side), point(ring + 1, side + 1)});
            }
            if (ring > 0) AddFace(mesh, {point(ring, side), point(ring + 1, side), point(ring, side + 1)});
        }
    }
    return mesh;
}

Mesh Cylinder(int sides, bool pointed) {
    Mesh mesh;
    std::array<std::vector<Vector3>, 2> rims;
    for (int ring = 0; ring < 2; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const Vector3 outwards = Direction(Pi / 2, side * 2 * Pi / sides);
            const Vector3 position = outwards * (pointed && ring == 0 ? 0 : 0.5F) + Vector3(0, 0.5F - ring, 0);
            // The cone narrows by 0.5 over a height of 1, so a normal that rises 0.5 for each 1
            // outwards stands square to its side.
            mesh.Vertices.push_back({position, pointed ? glm::normalize(outwards + Vector3(0, 0.5F, 0)) : outwards});
            rims[ring].push_back(position);
        }
    }
    JoinRings(mesh, sides);
    if (!pointed) AddFace(mesh, rims[0]);
    // The rim runs counterclockwise from above, so it is reversed for the bottom to face down.
    std::ranges::reverse(rims[1]);
    AddFace(mesh, rims[1]);
    return mesh;
}

Mesh Wedge() {
    const Vector3 left(-0.5F, -0.5F, 0.5F);
    const Vector3 right(0.5F, -0.5F, 0.5F);
    const Vector3 ridge(0, 0.5F, 0.5F);
    const Vector3 back(0, 0, -1);
    Mesh mesh;
    AddFace(mesh, {left, right, ridge});
    AddFace(mesh, {right + back, left + back, ridge + back});
    AddFace(mesh, {right, right + back, ridge + back, ridge});
    AddFace(mesh, {left + back, left, ridge, ridge + back});
    AddFace(mesh, {left, left + back, right + back, right});
    return mesh;
}

Mesh Quad() {
    Mesh mesh;
    // It has one face only, towards +Y.
    AddFace(mesh, {{-0.5F, 0, -0.5F}, {-0.5F, 0, 0.5F}, {0.5F, 0, 0.5F}, {0.5F, 0, -0.5F}});
    return mesh;
}

Mesh Build(Shape shape, size_t detail) {
    switch (shape) {
        case Shape::Box: return Box();
        // The coarsest level has 0 edge segments, which `RoundedBox` cannot divide by, so a plain
        // box stands in.
        case Shape::RoundedBox: return detail == 0 ? Box() : RoundedBox(EdgeSegments[detail]);
        case Shape::Cylinder: return Cylinder(CylinderSides[detail], false);
        case Shape::Cone: return Cylinder(CylinderSides[detail], true);
        case Shape::Wedge: return Wedge();
        case Shape::Ball: return Ball(BallRings[detail], BallSides[detail]);
        case Shape::Leaf: return Leaf();
        case Shape::Quad: return Quad();
    }
    return {};
}

size_t Detail(const scene::Part& part, float pixelsPerMetre) {
    const auto stepsBelow = [&](const DetailSteps& steps, float metres) -> size_t {
        // Counts the steps below the size in pixels: a ball 0.2 m across at 100 pixels per metre
        // is 20 pixels, past 5 and 13 but not 36, so it gets level 2.
        return std::ranges::lower_bound(steps, metres * pixelsPerMetre) - steps.begin();
    };
    const float across = std::max(part.Size.x, part.Size.z);
    switch (part.Shape) {
        case Shape::RoundedBox: return stepsBelow(EdgeRadiusSteps, part.Radius);
        case Shape::Ball: return stepsBelow(BallSteps, std::max(across, part.Size.y));
        case Shape::Cylinder:
        case Shape::Cone: return stepsBelow(CylinderSteps, across);
        default: return 0;
    }
}

}  // namespace

const std::vector<Mesh>& Meshes() {
    static const std::vector<Mesh> meshes = [] {
        std::vector<Mesh> all;
        for (size_t i = 0; i < ShapeCount * DetailCount; ++i) {
            // Shapes without levels are stored four times over, so that the index formula holds
            // for them too: 5 is level 1 of shape 1.
            all.push_back(Build(static_cast<Shape>(i / DetailCount), i % DetailCount));
        }
        return all;
    }();
    return meshes;
}

size_t MeshIndex(const scene::Part& part, float pixelsPerMetre) {
    return static_cast<size_t>(part.Shape) * DetailCount + Detail(part, pixelsPerMetre);
}

float EdgeRadius(const scene::Part& part, size_t meshIndex) {
    // A rounded box at level 0 is the plain box, whose normals do not fan out at the corners, so
    // it gets no radius. `meshIndex` must come from `MeshIndex` for the same part.
    return meshIndex % DetailCount == 0 ? 0 : part.Radius;
}

}  // namespace homeroom::render
