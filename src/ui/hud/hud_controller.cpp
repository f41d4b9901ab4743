/*
 * Connects the HUD's view to its surroundings through subscriptions: two buttons open their
 * panels, while tutorial progress, the HUD's state and the cloud save's status flow into the view.
 */
#include "ui/hud/hud_controller.h"

#include "backend/cloud_save/cloud_save_saver.h"
#include "game/tutorials/persistence/tutorial_persistence.h"
#include "ui/hud/hud_model.h"
#include "ui/hud/hud_view.h"
#include "ui/panels/panel_requests.h"

namespace homeroom {

// The panels are named only as type arguments, so declarations are enough here.
class SchoolStatisticsPanelView;
class SettingsPanelView;

void HudController::Initialize() {
    _view.StatisticsButton.OnClickAsObservable()
        .Subscribe([this] { _openPanelService.OpenPanel<SchoolStatisticsPanelView>(); })
        .AddTo(_disposer);
    _view.SettingsButton.OnClickAsObservable()
        .Subscribe([this] { _openPanelService.OpenPanel<SettingsPanelView>(); })
        .AddTo(_disposer);
    // Completing this tutorial reveals the statistics button while the HUD is up.
    _tutorials[TutorialType::Introduction2Tutorial]
        .IsCompleted()
        .Subscribe([this](bool isCompleted) { _view.StatisticsButton.SetVisible(isCompleted); })
        .AddTo(_disposer);
    _hudModel.HudState().Subscribe([this](const HudState& state) { _view.SetState(state); }).AddTo(_disposer);
    _cloudSaveSaver.NeedsAttention()
        .Subscribe([this](bool needed) { _view.ShowSettingsNotificationCircle(needed); })
        .AddTo(_disposer);
}

}  // namespace homeroom
