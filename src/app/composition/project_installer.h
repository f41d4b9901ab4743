/*
 * Declares the single function that puts the project's bindings into a container.
 */
#pragma once

#include "platform/di/scope.h"

namespace homeroom {

void InstallProject(di::Container& container);

}  // namespace homeroom
