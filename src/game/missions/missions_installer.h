#pragma once

#include "platform/di/scope.h"

namespace homeroom {

/// For the project's scope: the tables, the texts and the banner's timings.
void InstallMissionsData(di::Container& container);
/// For the savegame's scope.
void InstallMissionPersistence(di::Container& container);
/// For the level's scope.
void InstallMissions(di::Container& container);

}  // namespace homeroom
