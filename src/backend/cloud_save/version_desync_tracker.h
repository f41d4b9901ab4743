#pragma once

#include "backend/event_hub/data_platform_payload.h"

namespace homeroom {

namespace files {
class Preferences;
}
class IDataPlatformSdk;
struct PackageVersionProvider;

/// By "START_" or "END_" and the request's path.
using CallCounters = OrderedMap<std::string, int>;

struct SavegameVersionDesyncPayload final : IDataPlatformPayload {
    std::string GetEventName() const override { return "TessaroSavegameVersionDesync"; }
    json::Value ToJson() const override;

    int64_t TotalStarted = 0;
    int64_t TotalEnded = 0;
    CallCounters Counters;
    std::string TessaroVersion;
    std::string CloudSaveVersion;
    std::string CloudSaveDataEventsVersion;
};

struct VersionDesyncTrackerDeps {
    files::Preferences& _preferences;
    IDataPlatformSdk& _dataPlatformSdk;
    const PackageVersionProvider& _packageVersionProvider;
};

/// Counts the uploads that were sent and those that ended, and reports unequal totals: at start-up, and after every
/// upload. Each attempt counts as a start, and nothing resets the counters.
class VersionDesyncTracker final : private VersionDesyncTrackerDeps {
public:
    using Deps = VersionDesyncTrackerDeps;
    explicit VersionDesyncTracker(Deps deps);

    void OnStartCall(const std::string& identifier);
    void OnEndCall(const std::string& identifier);

private:
    void Increment(const std::string& key);
    int64_t TotalOf(std::string_view prefix) const;
    void Evaluate();

    CallCounters _counters;
};

}  // namespace homeroom
