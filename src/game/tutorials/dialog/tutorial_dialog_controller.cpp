/*
 * Binds the shared dialog model to its view. An empty term hides the dialog and any other shows a
 * page, while a press of the continue button goes back to the model, whose next term then arrives
 * by the same path.
 */
#include "game/tutorials/dialog/tutorial_dialog_controller.h"

#include "game/tutorials/dialog/tutorial_dialog_model.h"
#include "game/tutorials/dialog/tutorial_dialog_view.h"
#include "ui/panels/panel_management_service.h"

namespace homeroom {

void TutorialDialogController::Initialize() {
    _model.DialogText()
        .Subscribe([this](const std::string& term) { term.empty() ? Hide() : _view.ShowPage(term); })
        .AddTo(_disposer);
    _view.ContinueButton.OnClickAsObservable().Subscribe([this] { _model.Continue(); }).AddTo(_disposer);
    _panelManagementService.OpenPanelViews()
        .ObserveCountChanged()
        .AsUnit()
        .Subscribe([this] { FollowPanels(); })
        .AddTo(_disposer);
    // Sets the placement for panels that are already open, without waiting for the count to
    // change.
    FollowPanels();
}

void TutorialDialogController::FollowPanels() {
    _view.SetOverPanel(_panelManagementService.OpenPanelViews().Count() > 0);
}

void TutorialDialogController::Hide() {
    _view.Hide();
}

}  // namespace homeroom
