#include "game/tutorials/dialog/tutorial_dialog_controller.h"

#include "game/tutorials/dialog/tutorial_dialog_model.h"
#include "game/tutorials/dialog/tutorial_dialog_view.h"

namespace homeroom {

void TutorialDialogController::Initialize() {
    _model.DialogText()
        .Subscribe([this](const std::string& term) { term.empty() ? Hide() : _view.ShowPage(term); })
        .AddTo(_disposer);
    _view.ContinueButton.OnClickAsObservable().Subscribe([this] { _model.Continue(); }).AddTo(_disposer);
}

void TutorialDialogController::Hide() {
    _view.Hide();
}

}  // namespace homeroom
