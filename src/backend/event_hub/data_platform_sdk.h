#pragma once

#include <string_view>

namespace homeroom {

namespace json {
class Value;
}
class IDataPlatformPayload;

/// Queues events for the event hub.
class IDataPlatformSdk {
public:
    virtual ~IDataPlatformSdk() = default;

    virtual void Publish(const IDataPlatformPayload& payload) = 0;
    virtual void Publish(std::string_view eventName, const json::Value& payload) = 0;
};

}  // namespace homeroom
