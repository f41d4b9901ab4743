#pragma once

#include "platform/di/scope.h"

namespace homeroom {

/// The panels and signs by which the player builds, upgrades, decorates and hires. They start after the areas.
void InstallAreaPanels(di::Container& container);

}  // namespace homeroom
