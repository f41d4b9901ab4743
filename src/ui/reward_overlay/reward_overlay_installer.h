/*
 * Declares the function that registers the reward overlay with a container.
 */
#pragma once

#include "platform/di/scope.h"

namespace homeroom {

void InstallRewardOverlay(di::Container& container);

}  // namespace homeroom
