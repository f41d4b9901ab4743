/*
 * Turns version text into numbers and back, and looks up versions in the list of installed
 * packages. `Parse` and `TryParse` share one reading and differ only in how they report text with
 * too few parts. The word after the dash is not kept: "1.0.0-beta.3" is written back as
 * "1.0.0-preview.3".
 */
#include "app/packages/package_version.h"

#include <algorithm>
#include <utility>

#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace homeroom {
namespace {

// Negative numbers and those above 4294967295 also read as 0, where a bare cast would wrap them
// round to some other version.
uint32_t NumberOrZero(std::string_view part) {
    const int64_t number = text::ParseInt64(part).value_or(0);
    return std::in_range<uint32_t>(number) ? static_cast<uint32_t>(number) : 0;
}

}  // namespace

PackageVersion PackageVersion::Parse(std::string_view text) {
    if (const auto version = TryParse(text)) return *version;
    throw FormatException(text::Format("\"{0}\" is not a version", text));
}

std::optional<PackageVersion> PackageVersion::TryParse(std::string_view text) {
    const auto pieces = text::Split(text, '-');
    const auto parts = text::Split(pieces.front(), '.');
    if (parts.size() < 3) return std::nullopt;

    PackageVersion version{NumberOrZero(parts[0]), NumberOrZero(parts[1]), NumberOrZero(parts[2])};
    // "2.0.0-preview.7" makes two pieces, and the last dotted part of the second gives 7; a bare
    // "-preview" gives 0. A second dash makes three pieces, and the version then reads as no
    // preview.
    if (pieces.size() == 2) version.Preview = NumberOrZero(text::Split(pieces.back(), '.').back());
    return version;
}

std::string PackageVersion::ToString() const {
    if (Preview) return text::Format("{0}.{1}.{2}-preview.{3}", Major, Minor, Patch, *Preview);
    return text::Format("{0}.{1}.{2}", Major, Minor, Patch);
}

void PackageVersionProvider::Validate() const {
    for (const auto& package : InstalledPackages) {
        // Each package counts itself, so 1 means unique. An empty list passes.
        json::Require(std::ranges::count(InstalledPackages, package.Identifier, &PackageInformation::Identifier) == 1,
                      package.Identifier + " is listed twice");
    }
}

std::optional<PackageVersion> PackageVersionProvider::TryGetVersion(std::string_view identifier) const {
    const auto found = std::ranges::find(InstalledPackages, identifier, &PackageInformation::Identifier);
    return found == InstalledPackages.end() ? std::nullopt : std::optional(found->Version);
}

}  // namespace homeroom
