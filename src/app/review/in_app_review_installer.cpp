/*
 * Chooses the review service by platform, once, when the container is set up.
 */
#include "app/review/in_app_review_installer.h"

#include "app/review/in_app_review_service.h"
#include "platform/device/device_info.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallNativeInAppReview(di::Container& container) {
    if (container.Resolve<device::DeviceInfo>().Platform == device::RuntimePlatform::IPhonePlayer) {
        container.Bind<NativeInAppReviewIos>().As<INativeInAppReviewService>();
    } else {
        // Any platform other than an iPhone lands here, not just Android, so the interface is
        // bound whatever the device.
        container.Bind<NativeInAppReviewAndroid>().As<INativeInAppReviewService>();
    }
}

}  // namespace homeroom
