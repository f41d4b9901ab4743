/*
 * Builds the version texts from the application info, the device info, the store build numbers and
 * the stored identity.
 */
#include "ui/client_version/client_version_service.h"

#include "backend/identity/brenlox_id_storage.h"
#include "platform/device/device_info.h"
#include "platform/text/format.h"

namespace homeroom {
namespace {

// Any platform other than iOS and Android, such as a desktop, gives "z".
std::string_view PlatformToken(device::RuntimePlatform platform) {
    if (platform == device::RuntimePlatform::IPhonePlayer) return "i";
    return platform == device::RuntimePlatform::Android ? "a" : "z";
}

}  // namespace

std::string ClientVersionService::Version() const {
    return _application.Version;
}

std::string ClientVersionService::CompleteInfoFormatted() const {
    // The platform letter and the build type follow the version without a space, so an Android
    // release build shows "ar" there and an iOS debug build "id".
    return text::Format("{0}{1}{2} ({3}) {4}", Version(), PlatformToken(_device.Platform),
                        _application.IsDebugBuild ? "d" : "r", Build(), _brenloxIdStorage.Get());
}

}  // namespace homeroom
