#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// In the project scope.
void InstallAreaConfigs(di::Container& container);

/// In the savegame scope: the coverings that the player owns.
void InstallDecorationPersistence(di::Container& container);

/// In the level scope: the scene and the walkable mesh of its `LevelLayout`.
void InstallLevelScene(di::Container& container);

/// In the level scope: the current school's item levels, constructions and coverings.
void InstallAreaPersistence(di::Container& container);

/// In the level scope, before whatever expects the areas to have started.
void InstallSchoolAreas(di::Container& container);

}  // namespace homeroom
