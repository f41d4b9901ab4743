/*
 * Declares the function that registers the settings panels in a container.
 */
#pragma once

#include "platform/di/scope.h"

namespace homeroom {

void InstallSettings(di::Container& container);

}  // namespace homeroom
