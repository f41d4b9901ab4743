#pragma once

namespace homeroom {

namespace di {
class Container;
}

// Other builds compile nothing of this folder, and bundle none of its assets.
#ifdef DEBUG
/// For the project's scope.
void InstallFpsOverlay(di::Container& container);
/// For the level's scope: the console with its cheats, and the prepared savegames.
void InstallDebugTools(di::Container& container);
#else
inline void InstallFpsOverlay(di::Container&) {}
inline void InstallDebugTools(di::Container&) {}
#endif

}  // namespace homeroom
