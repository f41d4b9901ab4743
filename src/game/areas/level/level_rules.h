#pragma once

#include "game/school_day/ids/school_id.h"

namespace homeroom {
struct LevelLayout;
}
namespace homeroom::scene {
class ModelLibrary;
}

/// What the game takes for granted about a level. A broken rule throws an exception that names the place and the rule.
namespace homeroom::level_rules {

/// The areas, counts and sides. Cheap, so it runs whenever a level loads.
void CheckStructure(const LevelLayout& level, SchoolId school);

/// Every place that a character is sent to lies at the mesh and can be reached from the street. Bakes the mesh.
void CheckReachability(const LevelLayout& level);

/// Every model that the level names can be built, and no stage of an item looks like the one before. Builds them all.
void CheckModels(const LevelLayout& level, scene::ModelLibrary& models);

}  // namespace homeroom::level_rules
