/*
 * Binds the model, the panel and its controller for the tracking question, unless the device runs
 * Android. `DeviceInfo` must be resolvable before this is called, and on Android other code cannot
 * count on `IPersonalizedAdsModel` being bound here.
 */
#include "app/personalized_ads/personalized_ads_installer.h"

#include "app/personalized_ads/personalized_ads_model.h"
#include "app/personalized_ads/personalized_ads_panel_controller.h"
#include "app/personalized_ads/personalized_ads_panel_view.h"
#include "platform/device/device_info.h"
#include "ui/panels/panel_bindings.h"

namespace homeroom {

void InstallPersonalizedAds(di::Container& container) {
    if (container.Resolve<device::DeviceInfo>().Platform == device::RuntimePlatform::Android) return;

    container.Bind<PersonalizedAdsModel>().As<IPersonalizedAdsModel>();
    BindPanel<PersonalizedAdsPanelView>(container, PanelOpenStrategy::OpenOnTop);
    container.Bind<PersonalizedAdsPanelController>();
}

}  // namespace homeroom
