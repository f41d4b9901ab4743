/*
 * Declares the call that registers the ad ladder with a container.
 */
#pragma once

#include "platform/di/scope.h"

namespace homeroom {

void InstallConsecutiveAds(di::Container& container);

}  // namespace homeroom
