/*
 * Registers the HUD's view, its model under the interface that consumers see, and the two
 * controllers that feed the view.
 */
#include "ui/hud/hud_installer.h"

#include "core/views/view_bindings.h"
#include "ui/hud/currency_hud_controller.h"
#include "ui/hud/hud_controller.h"
#include "ui/hud/hud_model.h"
#include "ui/hud/hud_view.h"

namespace homeroom {

void InstallHud(di::Container& container) {
    BindView<HudView>(container);
    container.Bind<HudModel>().As<IHudModel>();
    container.Bind<CurrencyHudController>();
    container.Bind<HudController>();
}

}  // namespace homeroom
