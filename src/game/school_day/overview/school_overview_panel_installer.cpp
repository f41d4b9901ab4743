#include "game/school_day/overview/school_overview_panel_installer.h"

#include "game/school_day/overview/school_overview_panel_initializer.h"
#include "game/school_day/overview/school_overview_panel_view.h"
#include "ui/panels/panel_bindings.h"

namespace homeroom {

void InstallSchoolOverviewPanel(di::Container& container) {
    BindPanel<SchoolOverviewPanelView>(container);
    BindViewFactory<SchoolOverviewItemView>(container);
    BindViewFactory<PrestigeConfirmationView>(container);
    container.Bind<SchoolOverviewPanelInitializer>().As<ISchoolOverviewTutorialArrowProvider>();
}

}  // namespace homeroom
