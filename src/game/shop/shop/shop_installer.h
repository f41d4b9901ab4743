#pragma once

#include "platform/di/scope.h"

namespace homeroom {

void InstallShop(di::Container& container);

}  // namespace homeroom
