/*
 * Offers the single call that adds the measuring services to a container.
 */
#pragma once

#include "platform/di/scope.h"

namespace homeroom {

void InstallBenchmark(di::Container& container);

}  // namespace homeroom
