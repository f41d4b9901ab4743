#pragma once

#include "platform/di/scope.h"

namespace homeroom {

/// For the project scope: the versions of the game and of its packages.
void InstallClientVersion(di::Container& container);

/// Shows the build and the player's identity for as long as the scope lasts.
void InstallUserInfo(di::Container& container);

/// For the level scope: keeps the savegame's metadata up to date.
void InstallMeta(di::Container& container);

}  // namespace homeroom
