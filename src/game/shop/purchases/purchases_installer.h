#pragma once

#include "platform/di/scope.h"

namespace homeroom {

/// The project's connection to the store, and its catalogue.
void InstallPurchases(di::Container& container);
/// The savegame's record of what is owned.
void InstallPurchasePersistence(di::Container& container);

}  // namespace homeroom
