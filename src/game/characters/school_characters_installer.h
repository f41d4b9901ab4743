#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// For the project's scope.
void InstallCharacterConfigs(di::Container& container);

/// The rest is for the level. This one has the waypoints, the spawn locations and the queues.
void InstallNavigation(di::Container& container);
/// Students and staff. It follows the areas, whose start-up its own relies on.
void InstallSchoolCharacters(di::Container& container);

}  // namespace homeroom
