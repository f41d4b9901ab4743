#pragma once

#include "platform/di/scope.h"

namespace homeroom {

/// For the project scope: tracking authorisation and the advertising identifier.
void InstallTracking(di::Container& container);

}  // namespace homeroom
