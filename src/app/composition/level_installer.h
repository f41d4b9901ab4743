#pragma once

#include "game/school_day/ids/school_id.h"
#include "platform/di/scope.h"

namespace homeroom {

/// The running game: one school at one prestige level.
void InstallLevel(di::Container& container, SchoolId school, int prestigeLevel);

}  // namespace homeroom
