#include "game/missions/statistics/panel/school_statistics_panel_controller.h"

#include "game/missions/statistics/class_tab/class_overview_tab_controller.h"
#include "game/missions/statistics/panel/school_statistics_panel_view.h"
#include "game/missions/statistics/rooms_tab/areas_overview_tab_controller.h"
#include "game/missions/statistics/school_tab/school_overview_tab_controller.h"

namespace homeroom {

void SchoolStatisticsPanelController::Initialize() {
    _panel.OnOpened().Subscribe([this](SchoolStatisticsPanelView& view) { OnOpened(view); }).AddTo(_disposer);
}

void SchoolStatisticsPanelController::OnOpened(SchoolStatisticsPanelView& view) {
    IDisposer& whileVisible = _panel.VisibilityLifecycle();
    BindTabs(view, whileVisible);
    _areasOverviewTab.InitializeTab(view.RoomsPage, whileVisible);
    _classOverviewTab.InitializeTab(view.StudentsPage, whileVisible);
    _schoolOverviewTab.InitializeTab(view.SchoolPage, whileVisible);
}

void SchoolStatisticsPanelController::BindTabs(SchoolStatisticsPanelView& view, IDisposer& whileVisible) {
    for (SchoolStatisticsTabButton& button : view.TabButtons) {
        button.OnClickAsObservable()
            .Subscribe([this, &button] { _model.SetActiveTab(button.TabType); })
            .AddTo(whileVisible);
    }
    const auto show = [&view](SchoolStatisticsTabType tab) {
        for (SchoolStatisticsTabButton& button : view.TabButtons) {
            button.SetActive(button.TabType == tab);
        }
        view.SetActiveTab(tab);
    };
    _model.ActiveTab().Subscribe(show).AddTo(whileVisible);
}

}  // namespace homeroom
