#pragma once

#include "platform/di/scope.h"

namespace homeroom {

/// For the project scope.
void InstallBannerServices(di::Container& container);
/// For the level scope.
void InstallTextBanner(di::Container& container);

}  // namespace homeroom
