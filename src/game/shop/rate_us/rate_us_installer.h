/*
 * Declares the call that sets up the rating feature in a container.
 */
#pragma once

#include "platform/di/scope.h"

namespace homeroom {

void InstallRateUs(di::Container& container);

}  // namespace homeroom
