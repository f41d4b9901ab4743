/*
 * Binds the banner services and, separately, the text banner's view with the controller that
 * drives it.
 */
#include "ui/banner/banner_installer.h"

#include "core/views/view_bindings.h"
#include "ui/banner/activity_indicator.h"
#include "ui/banner/banner_views.h"
#include "ui/banner/text_banner_controller.h"
#include "ui/banner/text_banner_service.h"

namespace homeroom {

void InstallBannerServices(di::Container& container) {
    BindView<ActivityIndicatorView>(container);
    container.Bind<ActivityIndicatorService>().As<IActivityIndicator, ICloudSaveOverlayInputBlockerModifier>();
    container.Bind<TextBannerService>().As<ITextBannerService>();
}

void InstallTextBanner(di::Container& container) {
    BindView<TextBannerView>(container);
    // The controller depends on `ITextBannerService`, which `InstallBannerServices` binds, so that
    // binding must be within reach of this container.
    container.Bind<TextBannerController>();
}

}  // namespace homeroom
