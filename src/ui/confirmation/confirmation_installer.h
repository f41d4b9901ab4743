#pragma once

#include "platform/di/scope.h"

namespace homeroom {

/// For the project scope.
void InstallConfirmationService(di::Container& container);
/// For the level scope.
void InstallConfirmationPanel(di::Container& container);

}  // namespace homeroom
