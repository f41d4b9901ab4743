#include "backend/platform_sign_in/device_platform_installer.h"

#include "backend/platform_sign_in/device_platform_auth_service.h"
#include "backend/services_config.h"
#include "platform/device/sign_in.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallDevicePlatformSignIn(di::Container& container) {
    const std::string& account = container.Resolve<ServicesConfig>().Identity.Account;
    if (!account.empty()) container.Resolve<device::GameServiceStandIn>().SetPlayerId(account);
    container.Bind<DevicePlatformAuthService>().As<IDevicePlatformAuthService>();
}

}  // namespace homeroom
