/*
 * Binds the ad ladder's model behind its interface, and a factory for its card, so that
 * controllers can be given both.
 */
#include "game/shop/consecutive_ads/consecutive_ad_installer.h"

#include "core/views/view_bindings.h"
#include "game/shop/consecutive_ads/consecutive_ad_model.h"
#include "game/shop/consecutive_ads/consecutive_ad_view.h"

namespace homeroom {

void InstallConsecutiveAds(di::Container& container) {
    container.Bind<ConsecutiveAdModel>().As<IConsecutiveAdModel>();
    BindViewFactory<ConsecutiveAdView>(container);
}

}  // namespace homeroom
