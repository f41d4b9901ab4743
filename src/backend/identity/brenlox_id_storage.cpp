/*
 * Stores the identity id in the preferences, next to the version of the identity package that
 * wrote it, and reads it back.
 */
#include "backend/identity/brenlox_id_storage.h"

#include "app/packages/package_version.h"
#include "platform/files/preferences.h"

namespace homeroom {
namespace {

constexpr std::string_view IdKey = "BrenloxGames.Velomar.BrenloxId";
constexpr std::string_view UpdatedAtVersionKey = "BrenloxGames.Velomar.UpdatedAtVersion";

}  // namespace

void BrenloxIdStorage::Store(std::string_view id) {
    _preferences.SetString(IdKey, id);
    // If the version is unknown, the id is still stored and the earlier version entry stays as it
    // was.
    if (const auto version = _packageVersionProvider.TryGetVersion(PackageGlossary::Identity)) {
        _preferences.SetString(UpdatedAtVersionKey, version->ToString());
    }
    _preferences.Save();
}

std::string BrenloxIdStorage::Get() const {
    return _preferences.GetString(IdKey);
}

}  // namespace homeroom
