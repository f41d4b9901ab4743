#pragma once

#include "platform/di/scope.h"

namespace homeroom {

/// For the level scope. It binds nothing on Android.
void InstallPersonalizedAds(di::Container& container);

}  // namespace homeroom
