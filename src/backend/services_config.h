#pragma once

#include <string>

#include "platform/json/fields.h"

namespace homeroom {

namespace di {
class Container;
}

/// The servers that the player has named in "services.json" in the data folder. A service without a URL is off.
struct ServicesConfig {
    static constexpr const char* FileName = "services.json";

    struct IdentityService {
        std::string Url;
        std::string Key;
        /// Whom the sign-in stand-in signs in. Installations with the same account share a cloud savegame.
        std::string Account;
        JSON_FIELDS_AS("url, key, account", Url, Key, Account);
    } Identity;

    struct CloudSaveService {
        std::string Url;
        std::string Key;
        std::string GameId;
        JSON_FIELDS_AS("url, key, gameId", Url, Key, GameId);
    } CloudSave;

    struct EventHubService {
        std::string TokenUrl;
        JSON_FIELDS_AS("tokenUrl", TokenUrl);
    } EventHub;

    struct GeolocationService {
        std::string Url;
        std::string Key;
        JSON_FIELDS_AS("url, key", Url, Key);
    } Geolocation;

    JSON_FIELDS_AS("identity, cloudSave, eventHub, geolocation", Identity, CloudSave, EventHub, Geolocation);

    void Validate() const;

    bool HasIdentity() const { return !Identity.Url.empty(); }
    /// A cloud savegame belongs to a player id, so it takes the identity service too.
    bool HasCloudSave() const { return HasIdentity() && !CloudSave.Url.empty(); }
    bool HasEventHub() const { return !EventHub.TokenUrl.empty(); }
    bool HasGeolocation() const { return !Geolocation.Url.empty(); }
};

/// Comes before the backend's other installers, which read it. A faulty file is logged, and leaves every service off.
void InstallServicesConfig(di::Container& container);

}  // namespace homeroom
