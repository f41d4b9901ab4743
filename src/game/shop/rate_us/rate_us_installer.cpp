/*
 * Registers the model that decides when to ask for a rating, and the rating and feedback panels
 * with their controllers.
 */
#include "game/shop/rate_us/rate_us_installer.h"

#include "game/shop/rate_us/give_feedback_panel_controller.h"
#include "game/shop/rate_us/rate_us_model.h"
#include "game/shop/rate_us/rate_us_panel_controller.h"
#include "game/shop/rate_us/rate_us_views.h"
#include "ui/panels/panel_bindings.h"

namespace homeroom {

void InstallRateUs(di::Container& container) {
    container.Bind<RateUsModel>();
    // RateUsModel opens this panel by its view type, so it has to be bound under that type.
    BindPanel<RateUsPanelView>(container, PanelOpenStrategy::OpenOnTop);
    container.Bind<RateUsPanelController>();
    BindPanel<GiveFeedbackPanelView>(container, PanelOpenStrategy::OpenOnTop);
    container.Bind<GiveFeedbackPanelController>();
}

}  // namespace homeroom
