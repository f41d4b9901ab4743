/*
 * Holds one analytics event with the facts about device, installation and player that go with it.
 * `JSON_FIELDS` lists the members that are read and written, so a new member must be added there
 * too. The resulting text serves both as the event's line in the cache and as the body of its
 * post.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/json/fields.h"
#include "platform/json/value.h"
#include "platform/time/time.h"

namespace homeroom {

/// The envelope in which an event is cached and sent. The hub expects every field, also those that we leave empty.
struct EventDto {
    // Keys the cache and the client's retry counts, so it must be unique per event.
    std::string EventId;
    int EventVersion = 3;
    std::string EventName;
    std::string AppVersionCurrent;
    std::string BundleIdentifier;
    // The latest country looked up, while `CountryCode` keeps the first.
    std::string CurrentCountryCode;
    std::string CountryCode;
    std::string DeviceLanguage;
    std::string GameLanguage;
    std::string DeviceModel;
    std::string DeviceResolution;
    std::string DeviceId;
    // Filled with the savegame id, and null as long as there is none.
    std::optional<std::string> BackendPlayerId;
    std::optional<std::string> BrenloxId;
    std::optional<std::string> SavegameId;
    std::string GooglePlayId;
    std::string AppleGameCenterId;
    std::string SocialNetworkId;
    std::string OperatingSystem;
    std::string OperatingSystemVersion;
    int64_t RamSizeMegabytes = 0;
    std::string AppId;
    // When the metadata was filled in, which can be long before the event is sent.
    DateTime CurrentClientTimeUtc;
    std::string CurrentClientTimeZone;
    // Null while the attribution status is unknown, which differs from false.
    std::optional<bool> OrganicAttribution;
    std::optional<int> SequenceNumber;
    std::string AppVersionAtInstall;
    std::optional<std::string> AppVersionAtFirstInstall;
    std::optional<DateTime> InstallationClientTimeUtc;
    std::optional<DateTime> InstallationClientTimeFirstUtc;
    std::string BuildHash;
    bool OnWifi = false;
    json::Value Payload;
    std::string AttributionId;
    std::string MobileAdvertiserId;
    json::Value Progress;
    json::Value ABTestMetadata;
    json::Value TechnicalHealth;
    // Set by `SendMessage` before it serialises the event. Retries of that call repeat the same
    // body, and so the same time.
    DateTime SentEventTimeUtc;
    // Copied from the client's `Available`, so it is also false on an online device without a
    // valid token.
    bool HasNetworkConnectivity = false;
    int AmountOfSentRetries = 0;
    std::optional<DateTime> CurrentSessionStartClientTimeUtc;
    JSON_FIELDS(EventId, EventVersion, EventName, AppVersionCurrent, BundleIdentifier, CurrentCountryCode, CountryCode,
                DeviceLanguage, GameLanguage, DeviceModel, DeviceResolution, DeviceId, BackendPlayerId, BrenloxId,
                SavegameId, GooglePlayId, AppleGameCenterId, SocialNetworkId, OperatingSystem, OperatingSystemVersion,
                RamSizeMegabytes, AppId, CurrentClientTimeUtc, CurrentClientTimeZone, OrganicAttribution,
                SequenceNumber, AppVersionAtInstall, AppVersionAtFirstInstall, InstallationClientTimeUtc,
                InstallationClientTimeFirstUtc, BuildHash, OnWifi, Payload, AttributionId, MobileAdvertiserId, Progress,
                ABTestMetadata, TechnicalHealth, SentEventTimeUtc, HasNetworkConnectivity, AmountOfSentRetries,
                CurrentSessionStartClientTimeUtc);

    /// Throws `FormatException`, also for an envelope without an id.
    static EventDto FromLine(std::string_view line);
    /// Compact JSON.
    std::string ToLine() const;
};

}  // namespace homeroom
