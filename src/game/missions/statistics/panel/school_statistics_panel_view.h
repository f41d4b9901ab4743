/*
 * Puts the three tab buttons and their pages into one panel. A button knows its tab type, which
 * the controller passes to the model when it is clicked; the model's answer comes back through
 * `SetActive` and `SetActiveTab`.
 */
#pragma once

#include <array>

#include "game/missions/statistics/class_tab/class_overview_tab_view.h"
#include "game/missions/statistics/panel/school_statistics_panel_model.h"
#include "game/missions/statistics/rooms_tab/areas_overview_tab_view.h"
#include "game/missions/statistics/school_tab/school_overview_tab_view.h"
#include "ui/panels/panel_view.h"
#include "ui/style/colors.h"

namespace homeroom {

class SchoolStatisticsTabButton final : public ReactiveButton {
public:
    SchoolStatisticsTabButton(const widgets::Item& owner, std::string_view name, SchoolStatisticsTabType tabType)
        : ReactiveButton(owner, name), TabType(tabType) {
        // Set once, as only `selected` changes afterwards.
        Set("idleColor", LVTColors::NotActiveStatisticsTab);
    }

    const SchoolStatisticsTabType TabType;

    void SetActive(bool active) { Set("selected", active); }
};

class SchoolStatisticsPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "statistics/SchoolStatisticsPanel.qml";
    static constexpr int MadeAhead = 1;
    using PanelView::PanelView;

    // One button for each tab type. Another tab needs an entry here, a page below, a line in
    // `SetActiveTab` and an entry in the controller's table.
    std::array<SchoolStatisticsTabButton, 3> TabButtons{{{*this, "roomsTab", SchoolStatisticsTabType::Rooms},
                                                         {*this, "schoolTab", SchoolStatisticsTabType::School},
                                                         {*this, "studentsTab", SchoolStatisticsTabType::Students}}};
    AreasOverviewTabView RoomsPage{*this, "roomsPage"};
    SchoolOverviewTabView SchoolPage{*this, "schoolPage"};
    ClassOverviewTabView StudentsPage{*this, "studentsPage"};

    // Shows one page and hides the other two. Hidden pages keep their content, so switching fills
    // nothing again.
    void SetActiveTab(SchoolStatisticsTabType tab) {
        RoomsPage.SetVisible(tab == SchoolStatisticsTabType::Rooms);
        SchoolPage.SetVisible(tab == SchoolStatisticsTabType::School);
        StudentsPage.SetVisible(tab == SchoolStatisticsTabType::Students);
    }
};

}  // namespace homeroom
