#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/fields.h"

namespace homeroom {

struct PackageVersion {
    uint32_t Major = 0;
    uint32_t Minor = 0;
    uint32_t Patch = 0;
    /// Only a preview has this number.
    std::optional<uint32_t> Preview;

    static constexpr PackageVersion Unknown() { return {.Preview = 0}; }
    /// A part that is not a number reads as 0. Throws `FormatException` for fewer than three parts.
    static PackageVersion Parse(std::string_view text);
    static std::optional<PackageVersion> TryParse(std::string_view text);

    /// "1.4.2" or "2.0.0-preview.7".
    std::string ToString() const;

    bool operator==(const PackageVersion&) const = default;
};

struct PackageInformation {
    std::string Identifier;
    PackageVersion Version;
    JSON_FIELDS(Identifier, Version);
};

/// The versions of the backend's clients, which they store and report.
struct PackageVersionProvider {
    std::vector<PackageInformation> InstalledPackages;
    JSON_FIELDS(InstalledPackages);

    void Validate() const;
    std::optional<PackageVersion> TryGetVersion(std::string_view identifier) const;
};

namespace PackageGlossary {

inline constexpr std::string_view Identity = "org.example.homeroom.identity";
inline constexpr std::string_view IdentityEvents = "org.example.homeroom.identity-events";
inline constexpr std::string_view CloudSave = "org.example.homeroom.cloud-save";
inline constexpr std::string_view CloudSaveBackend = "org.example.homeroom.cloud-save-backend";
inline constexpr std::string_view CloudSaveEvents = "org.example.homeroom.cloud-save-events";

}  // namespace PackageGlossary

}  // namespace homeroom
