#pragma once

#include "platform/di/scope.h"

namespace homeroom {

/// For the game scope.
void InstallGameCameraRig(di::Container& container);
/// For the level scope.
void InstallGameCamera(di::Container& container);

}  // namespace homeroom
