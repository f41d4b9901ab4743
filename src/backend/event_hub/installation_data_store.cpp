/*
 * Remembers the version and time of installation, the first and latest country, and the event
 * counter in the device's preferences. `NoteInstallation` fills in what is missing, while
 * `NoteCountry` also replaces the current country and its update time. Each method that changes
 * something ends with a `Save`. Times are stored as UTC text and come back as UTC.
 */
#include "backend/event_hub/installation_data_store.h"

#include "platform/files/preferences.h"
#include "platform/text/dates.h"

namespace homeroom {
namespace {

// Holds the next number to hand out, not the last one given. Values of earlier runs are found by
// these keys: after a rename they would read as missing, and numbering would start over.
constexpr std::string_view SequenceNumberKey = "DataPlatform.Event.LastSequenceNumber";
constexpr std::string_view VersionKey = "DataPlatform.Installation.AppBuildNumber";
constexpr std::string_view InstallTimeKey = "DataPlatform.Installation.Time";
constexpr std::string_view CountryKey = "DataPlatform.Installation.CountryCode";
constexpr std::string_view CurrentCountryKey = "DataPlatform.Installation.CurrentCountryCode";
constexpr std::string_view CountryUpdateTimeKey = "DataPlatform.Installation.LastCountryCodeUpdateTime";

}  // namespace

void InstallationDataStore::NoteInstallation(std::string_view version, DateTime now) {
    if (VersionAtInstall().empty()) _preferences.SetString(VersionKey, version);
    if (!InstallTime()) SetTime(InstallTimeKey, now);
    // Completes a store that has a country but lacks the update time or the current code.
    // `MetadataModel::NeedsCountryCode` relies on this, as it reads the time of a known country
    // without a check.
    if (!CountryCode().empty()) {
        if (!LastCountryCodeUpdateTime()) SetTime(CountryUpdateTimeKey, now);
        if (CurrentCountryCode().empty()) _preferences.SetString(CurrentCountryKey, CountryCode());
    }
    _preferences.Save();
}

void InstallationDataStore::NoteCountry(std::string_view code, DateTime now) {
    if (CountryCode().empty()) _preferences.SetString(CountryKey, code);
    _preferences.SetString(CurrentCountryKey, code);
    SetTime(CountryUpdateTimeKey, now);
    _preferences.Save();
}

int InstallationDataStore::TakeSequenceNumber() {
    const int number = _preferences.GetInt(SequenceNumberKey);
    // Saved before the number is returned, so that a restart does not give it out again: a stored
    // 7 returns 7 and leaves 8.
    _preferences.SetInt(SequenceNumberKey, number + 1);
    _preferences.Save();
    return number;
}

std::string InstallationDataStore::VersionAtInstall() const {
    return _preferences.GetString(VersionKey);
}

std::optional<DateTime> InstallationDataStore::InstallTime() const {
    return GetTime(InstallTimeKey);
}

std::string InstallationDataStore::CountryCode() const {
    return _preferences.GetString(CountryKey);
}

std::string InstallationDataStore::CurrentCountryCode() const {
    return _preferences.GetString(CurrentCountryKey);
}

std::optional<DateTime> InstallationDataStore::LastCountryCodeUpdateTime() const {
    return GetTime(CountryUpdateTimeKey);
}

std::optional<DateTime> InstallationDataStore::GetTime(std::string_view key) const {
    const auto time = DateTime::TryParse(_preferences.GetString(key));
    // Missing and unreadable texts both count as no time, so `NoteInstallation` replaces either.
    if (!time) return std::nullopt;
    if (time->Kind() == DateTimeKind::Local) return time->ToUniversalTime();
    // A time without a zone is taken as UTC: its ticks stay, and just the kind is set.
    return DateTime::FromTicks(time->Ticks(), DateTimeKind::Utc);
}

void InstallationDataStore::SetTime(std::string_view key, DateTime utcTime) {
    // Nothing is converted here, so the caller must pass UTC for the trailing Z to be true.
    _preferences.SetString(key, text::FormatDate(utcTime, "yyyy-MM-ddTHH:mm:ss.fffffffZ"));
}

}  // namespace homeroom
