#pragma once

#include "platform/di/scope.h"

namespace homeroom {

/// For the project scope.
void InstallPushNotifications(di::Container& container);

}  // namespace homeroom
