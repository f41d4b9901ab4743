/*
 * Declares the function that registers the savegame error screen with a container.
 */
#pragma once

#include "platform/di/scope.h"

namespace homeroom {

void InstallSavegameLoadingErrorHandler(di::Container& container);

}  // namespace homeroom
