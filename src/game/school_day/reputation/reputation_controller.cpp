/*
 * Passes the reputation on to the HUD view, and opens the exam results panel when the view's
 * button is clicked.
 */
#include "game/school_day/reputation/reputation_controller.h"

#include "game/school_day/reputation/reputation_hud_view.h"
#include "game/school_day/reputation/reputation_model.h"
#include "game/tutorials/persistence/tutorial_persistence.h"
#include "ui/panels/panel_management_service.h"
#include "ui/panels/panel_requests.h"

namespace homeroom {

class ExamResultsPanelView;

void ReputationController::Initialize() {
    _reputationModel.Reputation().Subscribe([this](double value) { _view.SetReputation(value); }).AddTo(_disposer);

    // The button stays hidden until the exam results panel first opens. From then on it follows
    // the completion of the tutorial; `Take(1)` keeps later openings from switching to that flag
    // again.
    ForPanel<ExamResultsPanelView>(_panels.PanelOpened())
        .Take(1)
        .SelectSwitch([this] { return _tutorials[TutorialType::Introduction4Tutorial].IsCompleted(); })
        .StartWith(false)
        .Subscribe([this](bool visible) { _view.SetExamsButtonVisible(visible); })
        .AddTo(_disposer);
    _view.ExamsButton.OnClickAsObservable()
        .Subscribe([this] { _openPanelService.OpenPanel<ExamResultsPanelView>(); })
        .AddTo(_disposer);
}

}  // namespace homeroom
