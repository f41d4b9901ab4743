/*
 * Declares the call that registers the daily rewards with a container.
 */
#pragma once

#include "platform/di/scope.h"

namespace homeroom {

void InstallDailyRewards(di::Container& container);

}  // namespace homeroom
