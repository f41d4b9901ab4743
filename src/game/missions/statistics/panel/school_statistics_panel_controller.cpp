/*
 * Reacts to each opening of the panel by binding the tab buttons and filling all three pages.
 * Everything it starts there is tied to the panel's visibility, so closing the panel ends it and
 * the next opening begins afresh. Clicks only change the model, and the view follows the model.
 */
#include "game/missions/statistics/panel/school_statistics_panel_controller.h"

#include "core/events/dispatcher.h"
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
    // The closures below may run in later frames, when this method's locals are gone, so they
    // carry plain pointers to the view and the lifecycle.
    SchoolStatisticsPanelView* const panel = &view;
    IDisposer* const lifecycle = &whileVisible;
    const std::array<std::pair<SchoolStatisticsTabType, std::function<void()>>, 3> tabs{{
        {SchoolStatisticsTabType::Rooms,
         [this, panel, lifecycle] { _areasOverviewTab.InitializeTab(panel->RoomsPage, *lifecycle); }},
        {SchoolStatisticsTabType::Students,
         [this, panel, lifecycle] { _classOverviewTab.InitializeTab(panel->StudentsPage, *lifecycle); }},
        {SchoolStatisticsTabType::School,
         [this, panel, lifecycle] { _schoolOverviewTab.InitializeTab(panel->SchoolPage, *lifecycle); }},
    }};
    const SchoolStatisticsTabType shown = _model.ActiveTab().Value();
    int later = 0;
    for (const auto& [tab, initialize] : tabs) {
        if (tab == shown) {
            initialize();
        } else {
            // With Students in view, Rooms skips one update and runs at the second, and School
            // skips two and runs at the third. So no two tabs are filled in the same frame.
            // Closing the panel first cancels those still waiting.
            _dispatcher.EveryUpdate().Skip(++later).Take(1).Subscribe(initialize).AddTo(whileVisible);
        }
    }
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
    // This also puts the remembered tab in view at opening, as nothing else here calls `show`.
    _model.ActiveTab().Subscribe(show).AddTo(whileVisible);
}

}  // namespace homeroom
