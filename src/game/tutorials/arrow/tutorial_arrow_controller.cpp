/*
 * Drives one arrow view from its model. Each placement starts the hop and a correction on every
 * late update, both bound to a lifetime that ends with the next placement or when the arrow is
 * hidden.
 */
#include "game/tutorials/arrow/tutorial_arrow_controller.h"

#include "core/events/dispatcher.h"
#include "core/reactive/reactive_property_extensions.h"
#include "core/views/view_factory.h"
#include "game/tutorials/arrow/tutorial_arrow_model.h"
#include "game/tutorials/arrow/tutorial_arrow_view.h"
#include "game/tutorials/input_blocker/tutorial_input_blocker_model.h"

namespace homeroom {

TutorialArrowController::TutorialArrowController(Deps deps, const TutorialArrowModel& model, IDisposer& disposer)
    : Deps(deps), _isBlocking(model.Blocking()), _placement(disposer), _view(_viewFactory.Instantiate(disposer)) {
    _view.SetInputMaskEnabled(_isBlocking);
    IfFalse(model.IsVisible()).Subscribe([this] { Hide(); }).AddTo(disposer);
    // A subject does not replay, so a placement made before this subscription is lost: the
    // controller has to exist before its model is shown.
    model.OnPlaced().Subscribe([this](const ArrowPlacement& placement) { Place(placement); }).AddTo(disposer);
}

void TutorialArrowController::Place(const ArrowPlacement& placement) {
    // Ends the hop, the updates and the interruption of the previous placement, which would
    // otherwise pile up when a visible arrow is moved.
    _placement.Reset();
    if (_isBlocking) _inputBlocker.InterruptWhile(_placement);

    // The side is chosen by how large the arrow is and how high it hops.
    _view.SetArrowImageScale(_config.GetArrowScale(placement.Size));
    _view.Bounce(_config).AddTo(_placement);
    if (const auto* target = std::get_if<widgets::Item>(&placement.Target)) {
        _view.ShowArrowOn(*target);
        // The item is copied, as the placement is only a reference that may not outlast this call.
        _dispatcher.EveryLateUpdate().Subscribe([this, item = *target] { _view.FitTo(item); }).AddTo(_placement);
    } else {
        _view.ShowArrowAt(std::get<Vector3>(placement.Target));
        _dispatcher.EveryLateUpdate().Subscribe([this] { _view.KeepClear(); }).AddTo(_placement);
    }
}

void TutorialArrowController::Hide() {
    _placement.Reset();
    _view.HideArrows();
}

}  // namespace homeroom
