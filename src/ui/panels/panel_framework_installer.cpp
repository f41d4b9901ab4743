/*
 * Registers the panel stack and the two request services with the container, so that other code
 * depends on their interfaces and not on the classes.
 */
#include "ui/panels/panel_framework_installer.h"

#include "platform/di/container.h"
#include "ui/panels/panel_management_service.h"
#include "ui/panels/panel_requests.h"

namespace homeroom {

void InstallPanelFramework(di::Container& container) {
    container.Bind<PanelManagementService>().As<IPanelManagementService, IOpenedPanelProvider, host::IProbe>();
    container.Bind<OpenPanelService>().As<IOpenPanelService>();
    container.Bind<ClosePanelService>().As<IClosePanelService>();
}

}  // namespace homeroom
