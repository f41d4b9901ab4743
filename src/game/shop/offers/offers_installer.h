/*
 * Declares the function that registers the offers with a container.
 */
#pragma once

#include "platform/di/scope.h"

namespace homeroom {

void InstallOffers(di::Container& container);

}  // namespace homeroom
