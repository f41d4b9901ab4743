/*
 * Turns touch or mouse input into camera movement in two stages that run at different rates. Each
 * update samples the input, recording a drag position or applying a zoom at once. Each fixed
 * update moves the camera: it follows a target, drags to the recorded position or coasts. The drag
 * position links the two stages and is empty when no drag is active.
 */
#include "ui/input/game_input_controller.h"

#include "core/events/dispatcher.h"
#include "platform/host/input.h"
#include "platform/loop/loop.h"
#include "ui/camera/game_camera_controller.h"
#include "ui/panels/panel_management_service.h"

namespace homeroom {

void GameInputController::Initialize() {
    _dispatcher.EveryUpdate().Subscribe([this] { Sample(); }).AddTo(_disposer);
    _dispatcher.EveryFixedUpdate().Subscribe([this] { StepCamera(); }).AddTo(_disposer);
}

void GameInputController::Sample() {
    if (_openedPanelProvider.AnyPanelsOpen().Value() || !_isUserInputEnabled) return;
    // SampleTouches and Pinch still read the previous sample's state, as the new one is stored
    // only after they return.
    _previousTouchState = SampleTouches();
    // The mouse path runs only with no finger down, so a touch that also moves the pointer is not
    // handled twice.
    if (_previousTouchState != TouchState::NotTouching) return;
    SamplePointer(_input.WasPressed(), _input.IsHeld(), _input.WasReleased(), _input.PointerPosition());
    _cameraController.ApplyScrollZoom(_input.WheelSteps());
}

TouchState GameInputController::SampleTouches() {
    const auto touches = _input.Touches();
    if (touches.empty()) return TouchState::NotTouching;
    if (touches.size() > 1) {
        _dragPosition.reset();
        Pinch(touches[0].Position, touches[1].Position);
        return TouchState::MultiTouch;
    }
    // A pinch that loses a finger does not turn into a drag.
    if (_previousTouchState == TouchState::MultiTouch || _previousTouchState == TouchState::InterruptedMultiTouch) {
        // This state renews itself while one finger stays down, and ends when that finger lifts or
        // a second one joins.
        return TouchState::InterruptedMultiTouch;
    }
    const auto phase = touches[0].Phase;
    SamplePointer(phase == host::TouchPhase::Began, true, phase == host::TouchPhase::Ended, touches[0].Position);
    return TouchState::SingleTouch;
}

void GameInputController::SamplePointer(bool down, bool held, bool up, Vector2 position) {
    if (down) {
        _cameraController.StopDeceleration();
        _cameraController.StartDragging(position);
    }
    // A press that began on a panel has no drag to continue or to fling.
    if (!down && !_dragPosition) return;
    if (up) _cameraController.StopDragging();
    // Emptying the position on release makes the next fixed step coast instead of drag.
    _dragPosition = held && !up ? std::optional(position) : std::nullopt;
}

void GameInputController::Pinch(Vector2 first, Vector2 second) {
    const float distance = glm::distance(first, second);
    // The first sample of a pinch has no distance to compare with, so it only records one. The
    // zero checks keep the ratio finite.
    if (_previousTouchState == TouchState::MultiTouch && distance > 0 && _previousTouchDistance > 0) {
        // The ratio is old over new: fingers spreading from 100 to 200 pass 0.5, and closing again
        // pass 2.
        _cameraController.ApplyPinchZoom((first + second) / 2.0F, _previousTouchDistance / distance);
    }
    _previousTouchDistance = distance;
}

void GameInputController::StepCamera() {
    _cameraController.UpdateColliderSize();
    if (_cameraController.TargetToFollow()) {
        // Following a target drops the drag, so a pointer still held needs a new press to drag
        // again.
        _previousTouchState = TouchState::NotTouching;
        _dragPosition.reset();
        _cameraController.FollowCurrentTarget(static_cast<float>(Loop::FixedStep.TotalSeconds()));
        return;
    }
    // Sample returns early in these cases and cannot clear a drag that was under way, so it is
    // cleared here.
    if (_openedPanelProvider.AnyPanelsOpen().Value() || !_isUserInputEnabled) _dragPosition.reset();
    _dragPosition ? _cameraController.ContinueDragging(*_dragPosition) : _cameraController.ContinueDeceleration();
}

}  // namespace homeroom
