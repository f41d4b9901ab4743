/*
 * Declares the function that registers the sprite service in a container.
 */
#pragma once

#include "platform/di/scope.h"

namespace homeroom {

void InstallSprites(di::Container& container);

}  // namespace homeroom
