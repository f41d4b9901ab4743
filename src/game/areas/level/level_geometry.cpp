/*
 * Derives props and navigation footprints from a level's layout. Props stay relative to their
 * area, while footprints are moved to level coordinates, because one geometry takes in all areas.
 * Walls are given by their centre lines, to which drawing and navigation add the same thickness.
 * Coverings are laid as rows of swatches centred in equal cells.
 */
#include "game/areas/level/level_geometry.h"

#include <algorithm>
#include <cmath>

namespace homeroom::level_geometry {
namespace {

constexpr float WallThickness = 0.26F;
/// The side of a floor covering's model and the length of a wall covering's.
constexpr float SwatchSize = 2;

/// Swatches are stretched a little, so that a whole number of them fits.
int SwatchCount(float length) {
    // A length of 5 gives 2.5, rounded to 3 swatches; 0.6 would give 0, but the minimum of 1 keeps
    // callers from dividing by zero.
    return std::max(1, static_cast<int>(std::lround(length / SwatchSize)));
}

/// A spot on the wall's centre line that faces the camera's side.
Spot Along(const WallLayout& wall, float share) {
    // Testing x is enough, since `WallLayout::Validate` admits only runs towards +X or +Z.
    const bool runsAlongX = wall.To.Position.x > wall.From.Position.x;
    return {glm::mix(wall.From.Position, wall.To.Position, share), runsAlongX ? 0.0F : 90.0F};
}

void AddFootprints(std::vector<nav::Footprint>& footprints, const Spot& origin, const std::vector<GroundRect>& rects) {
    for (const GroundRect& rect : rects) {
        // Only the centre is turned here. The size stays as it was, and the footprint carries the
        // yaw along with it.
        const Vector3 center = origin.Place({rect.Center()}).Position;
        footprints.push_back({{center.x, center.z}, {rect.Size().x, rect.Size().z}, origin.Yaw});
    }
}

void AddArea(nav::Geometry& ground, const AreaLayout& area) {
    const Spot origin{area.Position};
    AddFootprints(ground.Walkable, origin, area.Floors);
    AddFootprints(ground.Obstacles, origin, area.Obstacles);
    for (const WallLayout& wall : area.Walls) {
        const Vector3 half(WallThickness / 2);
        // Growing both ends too makes walls that meet at a corner overlap: a wall from [0, 0] to
        // [4, 0] blocks 4.26 by 0.26.
        AddFootprints(ground.Obstacles, origin, {{wall.From.Position - half, wall.To.Position + half}});
    }
    for (const ItemLayout& item : area.Items) {
        for (const Spot& piece : item.At) {
            // The rectangles are relative to a piece, so the piece is first placed in the level,
            // and its obstacles turn with it.
            AddFootprints(ground.Obstacles, origin.Place(piece), item.Obstacles);
        }
    }
}

}  // namespace

std::vector<Prop> Masonry(const AreaLayout& area) {
    std::vector<Prop> props;
    for (const WallLayout& wall : area.Walls) {
        props.push_back({wall.Model, {Along(wall, 0.5F)}, {wall.Length() + WallThickness, 1, 1}});
    }
    return props;
}

std::vector<Prop> FloorCovering(const AreaLayout& area, std::string_view covering) {
    std::vector<Prop> props;
    for (const GroundRect& floor : area.Floors) {
        // The 1 for y keeps the division below defined; as a floor has no height, `step.y` becomes
        // 0.
        const glm::ivec3 count(SwatchCount(floor.Size().x), 1, SwatchCount(floor.Size().z));
        const Vector3 step = floor.Size() / Vector3(count);
        // The empty list replaces the default single spot of `Prop`, which would add a swatch at
        // the area's origin.
        Prop& prop = props.emplace_back(Prop{std::string(covering), {}, {step.x / SwatchSize, 1, step.z / SwatchSize}});
        for (int z = 0; z < count.z; ++z) {
            for (int x = 0; x < count.x; ++x) {
                prop.At.push_back({floor.Min + step * (Vector3(x, 0, z) + 0.5F)});
            }
        }
    }
    return props;
}

std::vector<Prop> WallCovering(const AreaLayout& area, std::string_view covering) {
    std::vector<Prop> props;
    for (const WallLayout& wall : area.Walls) {
        if (wall.Face == WallFace::Bare) continue;
        const std::string model = std::string(covering) + (wall.Face == WallFace::Low ? " low=1" : "");
        const int count = SwatchCount(wall.Length());
        Prop& prop = props.emplace_back(Prop{model, {}, {wall.Length() / count / SwatchSize, 1, 1}});
        for (int index = 0; index < count; ++index) {
            // The half puts each swatch in the middle of its share: two swatches lie at 0.25 and
            // 0.75 of the wall.
            prop.At.push_back(Along(wall, (index + 0.5F) / count));
        }
    }
    return props;
}

nav::Geometry WalkableGround(const LevelLayout& level) {
    nav::Geometry ground;
    // These rectangles are already in level coordinates, hence the origin without offset or turn.
    AddFootprints(ground.Walkable, {}, level.Navigation.Walkable);
    AddFootprints(ground.Obstacles, {}, level.Navigation.Obstacles);
    for (const AreaLayout& area : level.Areas) {
        AddArea(ground, area);
    }
    return ground;
}

}  // namespace homeroom::level_geometry
