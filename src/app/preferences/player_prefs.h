/*
 * Declares the device's settings as interfaces, with one implementation over the preferences
 * store. Users of the notification cache can depend on the small base interface alone, while
 * `IPlayerPrefs` adds the other settings. The service keeps nothing but a reference to the store,
 * so a value written through one instance can be read through another.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace homeroom {

namespace files {
// Declared only, as a reference is all this header needs; whoever constructs the service has to
// include the real header.
class Preferences;
}

// A narrow view of the preferences: its users see the notification cache and none of the other
// settings. `PlayerPrefsService` implements it by way of `IPlayerPrefs`.
class ILocalPushNotificationPlayerPrefs {
public:
    virtual ~ILocalPushNotificationPlayerPrefs() = default;

    // The text is stored and returned as it is, so its format is a matter for the callers alone.
    virtual std::string PushNotificationCache() const = 0;
    virtual void SetPushNotificationCache(std::string_view value) = 0;
};

/// The key of the preferences under which the id of the savegame last loaded is kept.
inline constexpr std::string_view SavegameIdPrefKey = "SavegameId";

/// What belongs to the device rather than to the savegame. Every setter saves at once.
class IPlayerPrefs : public ILocalPushNotificationPlayerPrefs {
public:
    virtual bool MusicMuted() const = 0;
    virtual void SetMusicMuted(bool value) = 0;
    virtual bool SoundMuted() const = 0;
    virtual void SetSoundMuted(bool value) = 0;
    virtual bool GdprConsentProvided() const = 0;
    virtual void SetGdprConsentProvided(bool value) = 0;
    // Empty optional when no id is stored, so that a caller need not give an empty string that
    // meaning.
    virtual std::optional<std::string> SavegameId() const = 0;
    virtual void SetSavegameId(std::string_view value) = 0;
    virtual std::string AdvertisingId() const = 0;
    virtual void SetAdvertisingId(std::string_view value) = 0;
    // Optional for the same reason: not recorded yet differs from any recorded text.
    virtual std::optional<std::string> Organic() const = 0;
    virtual void SetOrganic(std::string_view value) = 0;
    virtual std::string LastKnownBackendId() const = 0;
    virtual void SetLastKnownBackendId(std::string_view value) = 0;
    virtual bool DevicePlatformHasOptedOut() const = 0;
    virtual void SetDevicePlatformHasOptedOut(bool value) = 0;
};

// The store is not owned and must outlive the service.
struct PlayerPrefsServiceDeps {
    files::Preferences& _preferences;
};

/// It holds no state, so the consent gate can make one of its own before any container runs.
class PlayerPrefsService final : public IPlayerPrefs, private PlayerPrefsServiceDeps {
public:
    using Deps = PlayerPrefsServiceDeps;
    explicit PlayerPrefsService(Deps deps) : Deps(deps) {}

    bool MusicMuted() const override;
    void SetMusicMuted(bool value) override;
    bool SoundMuted() const override;
    void SetSoundMuted(bool value) override;
    bool GdprConsentProvided() const override;
    void SetGdprConsentProvided(bool value) override;
    std::optional<std::string> SavegameId() const override;
    void SetSavegameId(std::string_view value) override;
    std::string AdvertisingId() const override;
    void SetAdvertisingId(std::string_view value) override;
    std::optional<std::string> Organic() const override;
    void SetOrganic(std::string_view value) override;
    std::string PushNotificationCache() const override;
    void SetPushNotificationCache(std::string_view value) override;
    std::string LastKnownBackendId() const override;
    void SetLastKnownBackendId(std::string_view value) override;
    bool DevicePlatformHasOptedOut() const override;
    void SetDevicePlatformHasOptedOut(bool value) override;

private:
    bool GetFlag(std::string_view key) const;
    // New setters should go through this or `SetText`, as these two are what keeps the promise
    // that every setter saves at once.
    void SetFlag(std::string_view key, bool value);
    void SetText(std::string_view key, std::string_view value);
};

}  // namespace homeroom
