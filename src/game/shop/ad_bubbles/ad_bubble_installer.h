/*
 * Declares the function that binds the ad bubbles to a container.
 */
#pragma once

#include "platform/di/scope.h"

namespace homeroom {

void InstallAdBubbles(di::Container& container);

}  // namespace homeroom
