/*
 * Offers the binding of the review service that suits the device.
 */
#pragma once

#include "platform/di/scope.h"

namespace homeroom {

// `DeviceInfo` must already be resolvable from the container.
void InstallNativeInAppReview(di::Container& container);

}  // namespace homeroom
