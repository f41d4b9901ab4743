/*
 * Connects the overview button to its panel, to the tutorial that reveals it and to the prestige
 * notice. All three subscriptions end with the disposer.
 */
#include "game/school_day/overview/school_overview_hud_button_controller.h"

#include "game/school_day/overview/school_overview_button_view.h"
#include "game/school_day/prestige/prestige_model.h"
#include "game/tutorials/persistence/tutorial_persistence.h"

namespace homeroom {

void SchoolOverviewHudButtonController::Initialize() {
    _view.Button.OnClickAsObservable().Subscribe([this] { _panel.Open(); }).AddTo(_disposer);
    // Subscribes rather than reading once, so the button can appear as soon as the tutorial is
    // completed.
    _tutorials[TutorialType::Introduction4Tutorial]
        .IsCompleted()
        .Subscribe([this](bool isCompleted) { _view.SetVisible(isCompleted); })
        .AddTo(_disposer);
    // Follows the active school only; a prestige open to another school does not raise the notice.
    _prestigeModel.CanPrestigeActiveSchool()
        .Subscribe([this](bool canPrestige) { _view.SetNotificationVisible(canPrestige); })
        .AddTo(_disposer);
}

}  // namespace homeroom
