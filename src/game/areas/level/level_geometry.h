#pragma once

#include <string_view>
#include <vector>

#include "game/areas/level/level_layout.h"
#include "platform/nav/mesh.h"

/// What follows from a layout: the props of walls and coverings, relative to their area, and the walkable ground.
namespace homeroom::level_geometry {

/// The bare walls.
std::vector<Prop> Masonry(const AreaLayout& area);

/// `covering` is the model that docs/content.md lists for a floor or a wall covering.
std::vector<Prop> FloorCovering(const AreaLayout& area, std::string_view covering);
std::vector<Prop> WallCovering(const AreaLayout& area, std::string_view covering);

/// The same however much of the school is built, so one mesh serves the whole level.
nav::Geometry WalkableGround(const LevelLayout& level);

}  // namespace homeroom::level_geometry
