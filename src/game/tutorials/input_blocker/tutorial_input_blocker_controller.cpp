/*
 * Applies the blocker model to the screen through two separate streams, one for the cover and one
 * for the HUD.
 */
#include "game/tutorials/input_blocker/tutorial_input_blocker_controller.h"

#include "game/tutorials/input_blocker/tutorial_input_blocker_model.h"
#include "game/tutorials/input_blocker/tutorial_input_blocker_view.h"
#include "platform/widgets/controls.h"
#include "ui/hud/hud_view.h"

namespace homeroom {

void TutorialInputBlockerController::Initialize() {
    _model.IsBlocking().Subscribe([this](bool isBlocking) { _view.SetVisible(isBlocking); }).AddTo(_disposer);
    // Follows the request and not `IsBlocking`: during an interruption the cover goes away, but
    // the HUD stays off.
    _model.IsRequested()
        .Subscribe([this](bool isRequested) { widgets::Group(_hud).SetInteractable(!isRequested); })
        .AddTo(_disposer);
}

}  // namespace homeroom
