#pragma once

#include <optional>
#include <string>

#include "platform/time/time.h"

namespace homeroom {

namespace files {
class Preferences;
}

struct InstallationDataStoreDeps {
    files::Preferences& _preferences;
};

/// What events say about this installation, kept in the device's preferences. A text that is missing reads as empty.
class InstallationDataStore final : private InstallationDataStoreDeps {
public:
    using Deps = InstallationDataStoreDeps;
    explicit InstallationDataStore(Deps deps) : Deps(deps) {}

    /// Notes the version and the time, unless an earlier run did.
    void NoteInstallation(std::string_view version, DateTime now);
    /// The first code stays the installation's country for good.
    void NoteCountry(std::string_view code, DateTime now);
    /// Counts from 0, across runs.
    int TakeSequenceNumber();

    std::string VersionAtInstall() const;
    std::optional<DateTime> InstallTime() const;
    std::string CountryCode() const;
    std::string CurrentCountryCode() const;
    std::optional<DateTime> LastCountryCodeUpdateTime() const;

private:
    std::optional<DateTime> GetTime(std::string_view key) const;
    void SetTime(std::string_view key, DateTime utcTime);
};

}  // namespace homeroom
