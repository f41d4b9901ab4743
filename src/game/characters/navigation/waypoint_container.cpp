/*
 * Translates a named location into its position in the level's layout, which is read anew at each
 * call.
 */
#include "game/characters/navigation/waypoint_container.h"

#include "game/areas/level/level_layout.h"

namespace homeroom {

std::optional<Vector3> WaypointContainer::GetWaypointByLocation(NavigationLocation location) const {
    const WaypointLayout& waypoints = _level.Waypoints;
    switch (location) {
        case NavigationLocation::Classroom1: return waypoints.Classroom1.Position;
        case NavigationLocation::Cafeteria1: return waypoints.Cafeteria1.Position;
        case NavigationLocation::TeachersRoom: return waypoints.TeachersRoom.Position;
        case NavigationLocation::Classroom2: return waypoints.Classroom2.Position;
        case NavigationLocation::Hallway: return waypoints.Hallway.Position;
        case NavigationLocation::None: break;
    }
    // Reached for None and for a number outside the enum. As the switch has no default, compilers
    // can warn when a new location lacks a case.
    return std::nullopt;
}

}  // namespace homeroom
