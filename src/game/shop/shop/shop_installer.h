#pragma once

#include "platform/di/scope.h"

namespace homeroom {

/// The project's part: the configuration of the shop and its offers.
void InstallShopData(di::Container& container);
void InstallShop(di::Container& container);

}  // namespace homeroom
