/*
 * Binds what the school overview needs: its panel, the views made on demand, the initializer that
 * fills it and the HUD button with its controller.
 */
#include "game/school_day/overview/school_overview_panel_installer.h"

#include "game/school_day/overview/school_overview_button_view.h"
#include "game/school_day/overview/school_overview_hud_button_controller.h"
#include "game/school_day/overview/school_overview_panel_initializer.h"
#include "game/school_day/overview/school_overview_panel_view.h"
#include "ui/hud/hud_bindings.h"
#include "ui/panels/panel_bindings.h"

namespace homeroom {

void InstallSchoolOverviewPanel(di::Container& container) {
    BindPanel<SchoolOverviewPanelView>(container);
    BindViewFactory<SchoolOverviewItemView>(container);
    // `SchoolOverviewItemController` asks for this factory in its deps.
    BindViewFactory<PrestigeConfirmationView>(container);
    // Tutorials get at the initializer through this interface alone, without its `Fill` step.
    container.Bind<SchoolOverviewPanelInitializer>().As<ISchoolOverviewTutorialArrowProvider>();
    BindHudWidget<SchoolOverviewButtonView>(container, &HudView::SchoolOverviewSlot);
    container.Bind<SchoolOverviewHudButtonController>();
}

}  // namespace homeroom
