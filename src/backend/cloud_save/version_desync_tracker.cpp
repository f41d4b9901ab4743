/*
 * Keeps persistent counts of started and ended calls, and publishes a payload when the two totals
 * differ. Both call handlers go through Increment, which stores the counters at once, and Evaluate
 * compares the sums. It runs in the constructor and after each end, but not after a start, whose
 * end is still to come.
 */
#include "backend/cloud_save/version_desync_tracker.h"

#include "app/packages/package_version.h"
#include "backend/event_hub/data_platform_sdk.h"
#include "platform/files/preferences.h"
#include "platform/json/mapping.h"

namespace homeroom {
namespace {

constexpr std::string_view CountersKey = "BrenloxGames.Tessaro.VersionModifyingCallCounters";

CallCounters ReadCounters(std::string_view stored) {
    try {
        return json::Deserialize<CallCounters>(stored);
    } catch (const FormatException&) {
        // Stored text that raises a FormatException starts the count anew instead of making the
        // constructor fail.
        return {};
    }
}

}  // namespace

json::Value SavegameVersionDesyncPayload::ToJson() const {
    return json::Object{
        {"TotalStarted", TotalStarted},         {"TotalEnded", TotalEnded},
        {"Counters", json::Write(Counters)},    {"TessaroVersion", TessaroVersion},
        {"CloudSaveVersion", CloudSaveVersion}, {"CloudSaveDataEventsVersion", CloudSaveDataEventsVersion}};
}

VersionDesyncTracker::VersionDesyncTracker(Deps deps)
    : Deps(deps), _counters(ReadCounters(_preferences.GetString(CountersKey))) {
    // The counters come from storage, so this reports starts that an earlier run left without an
    // end.
    Evaluate();
}

void VersionDesyncTracker::OnStartCall(const std::string& identifier) {
    Increment("START_" + identifier);
}

void VersionDesyncTracker::OnEndCall(const std::string& identifier) {
    Increment("END_" + identifier);
    Evaluate();
}

void VersionDesyncTracker::Increment(const std::string& key) {
    ++_counters[key];
    _preferences.SetString(CountersKey, json::Serialize(_counters));
    // Saving at each step keeps a start on record even if the process dies before the matching
    // end.
    _preferences.Save();
}

int64_t VersionDesyncTracker::TotalOf(std::string_view prefix) const {
    int64_t total = 0;
    for (const auto& [key, count] : _counters) {
        if (key.starts_with(prefix)) total += count;
    }
    return total;
}

void VersionDesyncTracker::Evaluate() {
    SavegameVersionDesyncPayload payload;
    payload.TotalStarted = TotalOf("START");
    payload.TotalEnded = TotalOf("END");
    // Only the sums count, not the single paths: START_a = 2, START_b = 1 and END_a = 2 give 3
    // against 2, and so a report.
    if (payload.TotalStarted == payload.TotalEnded) return;

    const auto versionOf = [this](std::string_view package) {
        // A package without a known version is reported with the text of a default PackageVersion.
        return _packageVersionProvider.TryGetVersion(package).value_or(PackageVersion()).ToString();
    };
    payload.Counters = _counters;
    payload.TessaroVersion = versionOf(PackageGlossary::CloudSaveBackend);
    payload.CloudSaveVersion = versionOf(PackageGlossary::CloudSave);
    payload.CloudSaveDataEventsVersion = versionOf(PackageGlossary::CloudSaveEvents);
    _dataPlatformSdk.Publish(payload);
}

}  // namespace homeroom
