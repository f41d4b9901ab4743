/*
 * Binds the request service apart from the panel and its controller, so that code can ask for
 * confirmation through the interface without knowing the panel.
 */
#include "ui/confirmation/confirmation_installer.h"

#include "ui/confirmation/confirmation_controller.h"
#include "ui/confirmation/confirmation_service.h"
#include "ui/confirmation/confirmation_view.h"
#include "ui/panels/panel_bindings.h"

namespace homeroom {

void InstallConfirmationService(di::Container& container) {
    container.Bind<ConfirmationService>().As<IConfirmationService>();
}

void InstallConfirmationPanel(di::Container& container) {
    // The panel opens on top of what is already open.
    BindPanel<ConfirmationView>(container, PanelOpenStrategy::OpenOnTop);
    container.Bind<ConfirmationController>();
}

}  // namespace homeroom
