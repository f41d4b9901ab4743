/*
 * Maps each device setting to a key in the preferences store. Getters read the store directly,
 * with no cached copy, so separate instances over the same store agree. Setters go through
 * `SetFlag` or `SetText`, which write the value and then save. Flags are kept as integers and the
 * rest as text.
 */
#include "app/preferences/player_prefs.h"

#include "platform/files/preferences.h"

namespace homeroom {
namespace {

// These keys are the stored format: after a rename, values already on a device are no longer found
// under the new key.
constexpr std::string_view MusicMutedKey = "Audio.MusicMuted";
constexpr std::string_view SoundMutedKey = "Audio.SoundMuted";
constexpr std::string_view GdprConsentProvidedKey = "GdprConsentProvided";
// Taken from the header's constant, so that code reading the key directly and this service cannot
// drift apart.
constexpr std::string_view SavegameIdKey = SavegameIdPrefKey;
constexpr std::string_view AdvertisingIdKey = "AdvertisingId";
constexpr std::string_view OrganicKey = "Metadata.Organic";
constexpr std::string_view PushNotificationCacheKey = "PushNotifications.ScheduleCache";
constexpr std::string_view LastKnownBackendIdKey = "Backend.LastKnownPlayerId";
constexpr std::string_view DevicePlatformHasOptedOutKey = "GameService.HasOptedOut";

}  // namespace

bool PlayerPrefsService::MusicMuted() const {
    return GetFlag(MusicMutedKey);
}

void PlayerPrefsService::SetMusicMuted(bool value) {
    SetFlag(MusicMutedKey, value);
}

bool PlayerPrefsService::SoundMuted() const {
    return GetFlag(SoundMutedKey);
}

void PlayerPrefsService::SetSoundMuted(bool value) {
    SetFlag(SoundMutedKey, value);
}

bool PlayerPrefsService::GdprConsentProvided() const {
    return GetFlag(GdprConsentProvidedKey);
}

void PlayerPrefsService::SetGdprConsentProvided(bool value) {
    SetFlag(GdprConsentProvidedKey, value);
}

// `FindString` keeps a missing id apart from a stored one, and the caller has to handle both.
std::optional<std::string> PlayerPrefsService::SavegameId() const {
    return _preferences.FindString(SavegameIdKey);
}

void PlayerPrefsService::SetSavegameId(std::string_view value) {
    SetText(SavegameIdKey, value);
}

// `GetString` yields a plain string, so the result alone does not say whether anything was ever
// stored.
std::string PlayerPrefsService::AdvertisingId() const {
    return _preferences.GetString(AdvertisingIdKey);
}

void PlayerPrefsService::SetAdvertisingId(std::string_view value) {
    SetText(AdvertisingIdKey, value);
}

std::optional<std::string> PlayerPrefsService::Organic() const {
    return _preferences.FindString(OrganicKey);
}

void PlayerPrefsService::SetOrganic(std::string_view value) {
    SetText(OrganicKey, value);
}

std::string PlayerPrefsService::PushNotificationCache() const {
    return _preferences.GetString(PushNotificationCacheKey);
}

void PlayerPrefsService::SetPushNotificationCache(std::string_view value) {
    SetText(PushNotificationCacheKey, value);
}

std::string PlayerPrefsService::LastKnownBackendId() const {
    return _preferences.GetString(LastKnownBackendIdKey);
}

void PlayerPrefsService::SetLastKnownBackendId(std::string_view value) {
    SetText(LastKnownBackendIdKey, value);
}

bool PlayerPrefsService::DevicePlatformHasOptedOut() const {
    return GetFlag(DevicePlatformHasOptedOutKey);
}

void PlayerPrefsService::SetDevicePlatformHasOptedOut(bool value) {
    SetFlag(DevicePlatformHasOptedOutKey, value);
}

// Any positive number reads as true; zero and negative numbers read as false.
bool PlayerPrefsService::GetFlag(std::string_view key) const {
    return _preferences.GetInt(key) > 0;
}

// Writes 1 or 0, which `GetFlag` reads back as the same value.
void PlayerPrefsService::SetFlag(std::string_view key, bool value) {
    _preferences.SetInt(key, value ? 1 : 0);
    _preferences.Save();
}

// The save must follow the write, or it would store the state before it. Changing several settings
// costs one save for each.
void PlayerPrefsService::SetText(std::string_view key, std::string_view value) {
    _preferences.SetString(key, value);
    _preferences.Save();
}

}  // namespace homeroom
