#pragma once

#include "game/areas/staff_panels/staff_tab_view.h"
#include "game/areas/upgrade_panel/items_tab_view.h"
#include "game/areas/upgrade_panel/upgradeable_area_panel_model.h"
#include "game/areas/views/area_panel_view.h"

namespace homeroom {

/// Whom the staff tab shows.
enum class AreaStaffKind { None, Teacher, Janitors, Cooks };
ENUM_NAMES(AreaStaffKind, None, Teacher, Janitors, Cooks);

class UpgradeableAreaPanelView final : public AreaPanelView {
public:
    static constexpr std::string_view File = "areas/UpgradePanel.qml";
    static constexpr int MadeAhead = 1;
    using AreaPanelView::AreaPanelView;

    ReactiveButton ItemsTabButton{*this, "itemsTab"};
    ReactiveButton StaffTabButton{*this, "staffTab"};
    ReactiveButton DecorationsTabButton{*this, "decorationsTab"};
    ReactiveButton BackButton{*this, "backButton"};

    /// It spans the panel, since the area's progress stands in the header.
    UpgradableAreaItemTabView ItemTabView{*this, ""};
    UpgradableAreaStaffTabView StaffTabView{*this, "teacherPage"};
    widgets::ScrollView JanitorsTabView{*this, "janitorsPage"};
    widgets::ScrollView CooksTabView{*this, "cooksPage"};
    widgets::ScrollView DecorationsTabView{*this, "decorationsPage"};

    void SetAreaName(std::string_view text) { Set("areaName", text); }
    void SetAreaSubName(std::string_view text) { Set("areaSubName", text); }
    /// Without any, there is no staff tab.
    void SetStaffKind(AreaStaffKind kind) { Set("staffKind", ToString(kind)); }
    void SetDecorationsTabVisible(bool visible) { Set("decorated", visible); }
    void SetActiveTab(UpgradeableAreaTabType tab) { Set("activeTab", ToString(tab)); }
    void SetIsComingSoon(bool isComingSoon) { Set("comingSoon", isComingSoon); }
    /// Without the row of tabs.
    void SetPanelHeight(int height) { Set("panelHeight", height); }
    /// The back button takes the place of the tabs.
    void SetIsSelectingStaff(bool isSelecting) { Set("selectingStaff", isSelecting); }
};

}  // namespace homeroom
