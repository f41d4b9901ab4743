/*
 * Registers the cloud-save panel's config, event bus, mediator, view and controller with the
 * container, so that they can be given to one another as dependencies.
 */
#include "backend/cloud_save_ui/cloud_save_ui_installer.h"

#include "backend/cloud_save_ui/cloud_save_master_panel_controller.h"
#include "backend/cloud_save_ui/cloud_save_master_panel_view.h"
#include "backend/cloud_save_ui/cloud_save_panel_mediator_model.h"
#include "backend/cloud_save_ui/ui_interaction_event_bus.h"
#include "extensions/binding_extensions.h"
#include "ui/panels/panel_bindings.h"

namespace homeroom {

void InstallCloudSaveUi(di::Container& container) {
    BindConfig<CloudSavePanelConfig>(container, "config/backend/cloud_save_panel.json");
    container.Bind<UiInteractionEventBus>().As<IUiInteractionEventBus>();
    // Registered under both interfaces, so debug code can force pages without the panel's own
    // interface offering that.
    container.Bind<CloudSavePanelMediatorModel>().As<ICloudSavePanelMediator, IDebugCloudSaveMediator>();
    BindPanel<CloudSaveMasterPanelView>(container, PanelOpenStrategy::OpenOnTop);
    container.Bind<CloudSaveMasterPanelController>();
}

}  // namespace homeroom
