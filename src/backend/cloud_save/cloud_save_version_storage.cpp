/*
 * Keeps the cloud version in the preferences, with the package version that was running when it
 * was stored.
 */
#include "backend/cloud_save/cloud_save_version_storage.h"

#include "app/packages/package_version.h"
#include "platform/files/preferences.h"

namespace homeroom {
namespace {

// Renaming this key would orphan stored versions.
constexpr std::string_view VersionKey = "BrenloxGames.Tessaro.CloudSaveVersion";
constexpr std::string_view UpdatedAtVersionKey = "BrenloxGames.Tessaro.UpdatedAtVersion";

}  // namespace

void CloudSaveVersionStorage::Store(int version) {
    _preferences.SetInt(VersionKey, version);
    // If the package version is unknown, its old entry stays, but the cloud version is still
    // saved.
    if (const auto client = _packageVersionProvider.TryGetVersion(PackageGlossary::CloudSaveBackend)) {
        _preferences.SetString(UpdatedAtVersionKey, client->ToString());
    }
    _preferences.Save();
}

int CloudSaveVersionStorage::Get() const {
    return _preferences.GetInt(VersionKey);
}

}  // namespace homeroom
