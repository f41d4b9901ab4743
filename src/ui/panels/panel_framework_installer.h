/*
 * Declares the function that registers the panel services with a container.
 */
#pragma once

#include "platform/di/scope.h"

namespace homeroom {

void InstallPanelFramework(di::Container& container);

}  // namespace homeroom
