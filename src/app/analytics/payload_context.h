#pragma once

#include "app/analytics/analytics_keys.h"
#include "backend/event_hub/data_platform_payload.h"
#include "game/areas/ids/area_id.h"
#include "platform/text/format.h"

namespace homeroom {

class IProgressModel;
struct SchoolAreasConfig;

/// The pieces that the payloads' contexts share.
namespace payload_context {

PayloadContext::value_type Entry(const auto& key, const auto& value) {
    return {text::ToString(key), text::ToString(value)};
}

/// Under "AreaId" the reports expect the configured name, which is the same in every language.
PayloadContext::value_type AreaName(AreaId id, const SchoolAreasConfig& areas);
/// The current school and its tier.
PayloadContext School(const IProgressModel& progress);
/// The area's name, then the school.
PayloadContext Area(AreaId id, const SchoolAreasConfig& areas, const IProgressModel& progress);

}  // namespace payload_context

}  // namespace homeroom
