/*
 * Declares the lookup from a named location to a point in the level, as an interface and the class
 * that answers from the layout.
 */
#pragma once

#include <optional>

#include "platform/base/enum_names.h"
#include "platform/math/geometry.h"

namespace homeroom {

struct LevelLayout;

enum class NavigationLocation {
    None = 0,
    Classroom1 = 1,
    Cafeteria1 = 2,
    TeachersRoom = 3,
    Classroom2 = 4,
    Hallway = 5
};
// A new location needs its name here, and a case in GetWaypointByLocation to have a position.
ENUM_NAMES(NavigationLocation, None, Classroom1, Cafeteria1, TeachersRoom, Classroom2, Hallway);

/// The places that the camera is sent to by name.
class IWaypointContainer {
public:
    virtual ~IWaypointContainer() = default;

    // Empty for None, so check the result before using it.
    virtual std::optional<Vector3> GetWaypointByLocation(NavigationLocation location) const = 0;
};

struct WaypointContainerDeps {
    // Held by reference, so the layout must outlive the container.
    const LevelLayout& _level;
};

class WaypointContainer final : public IWaypointContainer, private WaypointContainerDeps {
public:
    using Deps = WaypointContainerDeps;
    explicit WaypointContainer(Deps deps) : Deps(deps) {}

    std::optional<Vector3> GetWaypointByLocation(NavigationLocation location) const override;
};

}  // namespace homeroom
