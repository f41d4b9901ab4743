/*
 * Connects the area statistics panel to the selection model and fills it. Buttons change the
 * selection, the model's signal opens the panel, and opening loads the selected area. Rows and
 * their updates belong to the panel's visibility, while the wiring belongs to the controller.
 */
#include "game/missions/statistics/area_panel/area_statistics_panel_controller.h"

#include "core/views/view_pool.h"
#include "game/areas/upgrades/upgradeable_area_item_data.h"
#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/missions/statistics/area_panel/area_statistics_model.h"
#include "game/missions/statistics/area_panel/area_statistics_panel_view.h"
#include "game/missions/statistics/cells/cell_updates.h"
#include "ui/localization/localization_service.h"
#include "ui/sprites/sprite_service.h"

namespace homeroom {

void AreaStatisticsPanelController::Initialize() {
    const auto bind = [this](AreaStatisticsPanelView& view) {
        // Bound when the view is initialised rather than in Load, so that repeated openings do not
        // add more click handlers.
        view.Prev.OnClickAsObservable().Subscribe([this] { _model.ShowPrevious(); }).AddTo(_disposer);
        view.Next.OnClickAsObservable().Subscribe([this] { _model.ShowNext(); }).AddTo(_disposer);
    };
    _model.ShowAreaStatistics().Subscribe([this] { _panel.Open(); }).AddTo(_disposer);
    _panel.ViewInitialized().Subscribe(bind).AddTo(_disposer);
    _panel.OnOpened().Subscribe([this](AreaStatisticsPanelView& view) { Load(view); }).AddTo(_disposer);
}

void AreaStatisticsPanelController::Load(AreaStatisticsPanelView& view) {
    IDisposer& whileLoaded = _panel.VisibilityLifecycle();
    const IUpgradeableAreaModel& area = _model.SelectedArea();
    view.SetRoomText(text::Format(_localizationService.GetTranslation("StatisticsClassLine"), area.Id()));

    // The property is copied into the update and read again at each run, so the panel shows
    // current progress.
    CellUpdates updates{[&view, progress = area.Progress()] { view.SetAreaProgress(progress.Value()); }};
    for (const IUpgradeableAreaItemModel* item : area.Items()) {
        const auto level = item->CurrentLevel();
        auto& row = _viewPool.Spawn(whileLoaded, view.Content);
        // Icon and name are chosen for the level at load; the update below changes just the level.
        // Setup comes first because it stores the maximum that SetCurrentLevel divides by.
        row.Setup(_spriteService.GetItemIcon(item->ItemId(), level.Value()),
                  _localizationService.GetTranslation(_itemData.GetNameLocaKey(item->ItemId(), level.Value())),
                  item->MaxLevel());
        updates.emplace_back([&row, level] { row.SetCurrentLevel(level.Value()); });
    }
    // The updates refer to the spawned rows, so both share one lifecycle.
    KeepUpdated(std::move(updates), _panelTickerProvider, whileLoaded);
}

}  // namespace homeroom
