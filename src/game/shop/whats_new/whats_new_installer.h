#pragma once

#include "platform/di/scope.h"

namespace homeroom {

/// For the savegame's scope.
void InstallWhatsNew(di::Container& container);

}  // namespace homeroom
