/*
 * Declares the one call that binds sessions into a container.
 */
#pragma once

#include "platform/di/scope.h"

namespace homeroom {

void InstallSessions(di::Container& container);

}  // namespace homeroom
