#pragma once

#include "platform/di/scope.h"

namespace homeroom {

/// For the project scope, early: crash reporting, attribution and the social service.
void InstallTelemetry(di::Container& container);

/// For the project scope: the analytics bus, the marketing events and the device's own analytics.
void InstallAnalytics(di::Container& container);

/// For the level scope: the payloads that describe the current school.
void InstallAnalyticsPayloads(di::Container& container);

}  // namespace homeroom
