/*
 * Hands each payload on to the data platform, after a check that only logs.
 */
#include "app/analytics/analytics_bus.h"

#include "backend/event_hub/data_platform_payload.h"
#include "backend/event_hub/data_platform_sdk.h"
#include "core/logging/logger.h"
#include "platform/base/type_name.h"

namespace homeroom {

void AnalyticsBus::Publish(const IDataPlatformPayload& payload) {
    // An empty name does not stop the event: it is logged with the payload's type and JSON, then
    // published like the others.
    if (payload.GetEventName().empty()) {
        _logger.Critical("GetEventName for {0} is empty or null for payload: {1}", TypeName(typeid(payload)),
                         payload.ToJson());
    }
    _dataPlatformSdk.Publish(payload);
}

}  // namespace homeroom
