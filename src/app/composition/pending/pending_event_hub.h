/*
 * Accepts both forms of event and drops them, so publishers need no special case.
 */
#pragma once

#include "backend/event_hub/data_platform_sdk.h"

namespace homeroom {

class PendingEventHub final : public IDataPlatformSdk {
public:
    void Publish(const IDataPlatformPayload&) override {}
    void Publish(std::string_view, const json::Value&) override {}
};

}  // namespace homeroom
