#pragma once

#include <string>
#include <vector>

#include "app/analytics/analytics_bus.h"
#include "backend/event_hub/data_platform_payload.h"

namespace homeroom {

/// Keeps each event as its name, a blank and its JSON.
struct RecordingAnalyticsBus final : IAnalyticsBus {
    void Publish(const IDataPlatformPayload& payload) override {
        Events.push_back(payload.GetEventName() + ' ' + payload.ToJson().ToString());
    }

    std::vector<std::string> Events;
};

}  // namespace homeroom
