#pragma once

#include <string>

namespace homeroom::device {
class IShell;
struct ApplicationInfo;
struct DeviceInfo;
}  // namespace homeroom::device

namespace homeroom::AppStoreHelper {

/// The game's id in the device's store; a placeholder where there is no store.
std::string AppStoreId(const device::DeviceInfo& device, const device::ApplicationInfo& application);

/// Opens the game's page in the device's store. Does nothing where there is no store.
void OpenPlatformStore(device::IShell& shell, const device::DeviceInfo& device,
                       const device::ApplicationInfo& application);

}  // namespace homeroom::AppStoreHelper
