/*
 * Registers the statistics feature in the container: pools for the stat cells, three panels with
 * their controllers and models, and the happiness gauge of the HUD. Nothing is wired by hand here,
 * since the classes name what they need in their Deps structs. A class that is bound with As is
 * meant to be asked for by its interface, the others by their own type. To add a controller or a
 * kind of cell, bind it in the function of the panel that uses it, or among the cells if several
 * do.
 */
#include "game/missions/statistics/statistics_installer.h"

#include "game/missions/statistics/area_panel/area_statistics_model.h"
#include "game/missions/statistics/area_panel/area_statistics_panel_controller.h"
#include "game/missions/statistics/area_panel/area_statistics_panel_view.h"
#include "game/missions/statistics/cells/stat_cell_views.h"
#include "game/missions/statistics/cells/stat_tones.h"
#include "game/missions/statistics/class_tab/class_overview_tab_controller.h"
#include "game/missions/statistics/class_tab/class_selection_model.h"
#include "game/missions/statistics/panel/school_statistics_panel_controller.h"
#include "game/missions/statistics/panel/school_statistics_panel_view.h"
#include "game/missions/statistics/rooms_tab/areas_overview_tab_controller.h"
#include "game/missions/statistics/rooms_tab/school_areas_overview_statistics_model.h"
#include "game/missions/statistics/school_tab/school_overview_tab_controller.h"
#include "game/missions/statistics/school_tab/school_overview_tab_model.h"
#include "game/missions/statistics/student_panel/students_statistics_model.h"
#include "game/missions/statistics/student_panel/students_statistics_panel_controller.h"
#include "game/missions/statistics/student_panel/students_statistics_panel_view.h"
#include "ui/hud/happiness_hud_controller.h"
#include "ui/hud/happiness_hud_view.h"
#include "ui/hud/hud_bindings.h"
#include "ui/panels/panel_bindings.h"

namespace homeroom {
namespace {

// Pools of the cells and helpers that are not tied to one panel's function.
void InstallCells(di::Container& container) {
    // One view class serves three layouts, so its pools are told apart by an id.
    // SchoolOverviewTabController picks its pool with the same Bold and Light values, so a new
    // layout needs both an enum value and a binding.
    BindViewPoolWithId<OneValueView>(container, OneValueViewType::Bold, {"statistics/SchoolAverage.qml"});
    BindViewPoolWithId<OneValueView>(container, OneValueViewType::Light, {"statistics/ClassAverage.qml"});
    BindViewPoolWithId<OneValueView>(container, OneValueViewType::Vertical, {"statistics/ColumnHead.qml"});
    BindViewPool<StudentStatLayoutView>(container);
    BindViewPool<StatCellValueView>(container);
    BindViewPool<StatCellValueProgressView>(container);
    BindViewPool<EmptyView>(container);
    BindViewPool<SchoolAreasOverviewStatView>(container);
    // SchoolOverviewTabController asks it for the tone that all cells of one stat share.
    container.Bind<StatTones>();
}

void InstallSchoolPanel(di::Container& container) {
    BindPanel<SchoolStatisticsPanelView>(container);
    container.Bind<SchoolStatisticsPanelController>();
    container.Bind<SchoolStatisticsPanelModel>().As<ISchoolStatisticsPanelModel>();
    // It takes a factory for its model instead of the model, because each showing of the tab needs
    // a new one with its own disposer.
    container.Bind<SchoolOverviewTabController>();
    container.Bind<ClassOverviewTabController>();
    container.Bind<ClassSelectionModel>().As<IClassSelectionModel>();
    container.Bind<AreasOverviewTabController>();
    container.Bind<SchoolAreasOverviewStatisticsModel>().As<ISchoolAreasOverviewStatisticsModel>();
}

// SingleStatView and the panel view name their layout in their own File constant, so no path is
// given here.
void InstallStudentPanel(di::Container& container) {
    BindPanel<StudentsStatisticsPanelView>(container);
    BindViewPool<SingleStatView>(container);
    container.Bind<StudentsStatisticsPanelController>();
    // The model listens to this object's subject, so whoever calls ShowStudent must be given the
    // same instance as the model.
    container.Bind<StudentsStatisticsTrigger>();
    container.Bind<StudentsStaticsModel>().As<IStudentsStaticsModel>();
}

void InstallAreaPanel(di::Container& container) {
    BindPanel<AreaStatisticsPanelView>(container);
    BindViewPool<AreaStatView>(container);
    container.Bind<AreaStatisticsPanelController>();
    container.Bind<AreaStatisticsTrigger>();
    container.Bind<AreaStatisticsModel>().As<IAreaStatisticsModel>();
}

}  // namespace

// The single entry point; the helpers above are local to this file.
void InstallSchoolStatistics(di::Container& container) {
    InstallCells(container);
    InstallSchoolPanel(container);
    InstallStudentPanel(container);
    InstallAreaPanel(container);
    // The member pointer selects the slot of the HUD that the gauge goes into.
    BindHudWidget<HappinessHudView>(container, &HudView::HappinessSlot);
    container.Bind<HappinessHudController>();
}

}  // namespace homeroom
