#pragma once

#include "backend/event_hub/data_platform_sdk.h"
#include "platform/rx/property.h"

namespace homeroom {

class EventCache;
class EventHubClient;
class MetadataModel;
struct DataPlatformConfig;
struct EventDto;

struct DataPlatformEventQueueDeps {
    const DataPlatformConfig& _config;
    EventHubClient& _client;
    MetadataModel& _metadata;
    EventCache& _cache;
    IDisposer& _disposer;
};

/// Every event goes through the cache. All that wait there are sent when sending becomes possible, and with each new
/// event; no timer retries them, and none is ever dropped.
class DataPlatformEventQueue final : public IDataPlatformSdk, private DataPlatformEventQueueDeps {
public:
    using Deps = DataPlatformEventQueueDeps;
    explicit DataPlatformEventQueue(Deps deps);

    void Publish(const IDataPlatformPayload& payload) override;
    void Publish(std::string_view eventName, const json::Value& payload) override;

private:
    void SendCachedEvents();
    void Send(EventDto& event);

    rx::Property<bool> _canSendMessages;
};

}  // namespace homeroom
