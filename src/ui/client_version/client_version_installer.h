#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// For the project scope: the versions of the game and of its packages.
void InstallClientVersion(di::Container& container);

/// For the level scope: keeps the savegame's metadata up to date.
void InstallMeta(di::Container& container);

}  // namespace homeroom
