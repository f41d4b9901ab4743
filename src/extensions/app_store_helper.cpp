/*
 * Picks a store id by platform and opens the matching store page through the shell.
 */
#include "extensions/app_store_helper.h"

#include "platform/device/device_info.h"
#include "platform/device/shell.h"

namespace homeroom::AppStoreHelper {
namespace {

using device::RuntimePlatform;

// The store assigns this number when the game is first published there.
constexpr auto AppleStoreId = "";
constexpr auto PlaceholderId = "homeroom-development";

// Both schemes are handled by the store's own app. This one takes a package name, the other a
// number.
constexpr auto AndroidStoreLink = "market://details?id=";
constexpr auto AppleStoreLink = "itms-apps://itunes.apple.com/app/id";

}  // namespace

std::string AppStoreId(const device::DeviceInfo& device, const device::ApplicationInfo& application) {
    switch (device.Platform) {
        case RuntimePlatform::Android: return application.Identifier;
        case RuntimePlatform::IPhonePlayer: return AppleStoreId;
        // No link is ever built from this id, because OpenPlatformStore opens nothing on other
        // platforms.
        default: return PlaceholderId;
    }
}

void OpenPlatformStore(device::IShell& shell, const device::DeviceInfo& device,
                       const device::ApplicationInfo& application) {
    // AppStoreId returns a std::string, which is what lets + join it to the character pointer.
    if (device.Platform == RuntimePlatform::Android) shell.OpenUrl(AndroidStoreLink + AppStoreId(device, application));
    if (device.Platform == RuntimePlatform::IPhonePlayer) {
        shell.OpenUrl(AppleStoreLink + AppStoreId(device, application));
    }
}

}  // namespace homeroom::AppStoreHelper
