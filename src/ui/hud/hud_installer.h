/*
 * Declares the one call that registers the HUD in a container.
 */
#pragma once

#include "platform/di/scope.h"

namespace homeroom {

void InstallHud(di::Container& container);

}  // namespace homeroom
