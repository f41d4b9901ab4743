/*
 * Binds the tracking services, choosing the authorisation service by the platform the game runs
 * on.
 */
#include "app/tracking/tracking_installer.h"

#include "app/tracking/advertiser_identifier_service.h"
#include "app/tracking/request_tracking_service.h"
#include "platform/device/device_info.h"
#include "platform/di/container.h"

namespace homeroom {

// DeviceInfo is resolved while binding, so it has to be bound before this is called.
void InstallTracking(di::Container& container) {
    if (container.Resolve<device::DeviceInfo>().Platform == device::RuntimePlatform::IPhonePlayer) {
        container.Bind<IosRequestTrackingService>().As<IRequestTrackingService>();
    } else {
        // Whatever is not the iPhone player lands here and counts as authorised.
        container.Bind<AndroidRequestTrackingService>().As<IRequestTrackingService>();
    }
    container.Bind<MobileAdIdService>().As<IMobileAdIdService>();
    container.Bind<AdvertiserIdentifierService>().As<IAdvertiserIdentifierService>();
}

}  // namespace homeroom
