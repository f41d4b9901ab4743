/*
 * Checks on every late update whether the target can be tapped, and reacts only when the answer
 * changes. Assess sorts the state into one situation, and Update first undoes the reaction to the
 * last one, then starts the new one. Giving up stops the watch and tells the owner.
 */
#include "game/tutorials/arrow/tutorial_pointer.h"

#include "core/events/dispatcher.h"
#include "core/lifetime/disposer.h"
#include "game/tutorials/arrow/tutorial_arrow_controller.h"
#include "game/tutorials/dialog/tutorial_dialog_model.h"
#include "game/tutorials/input_blocker/tutorial_input_blocker_model.h"
#include "platform/scene/camera.h"
#include "ui/camera/game_camera_controller.h"
#include "ui/panels/panel_management_service.h"

namespace homeroom {
namespace {

/// Longer than any button is locked on purpose.
constexpr TimeSpan Patience = TimeSpan::FromSeconds(3);
/// How far from the middle a place may lie, as a share of the screen.
constexpr float InViewShare = 0.3F;

}  // namespace

TutorialPointer::TutorialPointer(Deps deps, ArrowTarget target, std::function<void()> onLost, IDisposer& disposer)
    : Deps(deps),
      _target(std::move(target)),
      _onLost(std::move(onLost)),
      _arrow(_target.Blocking),
      _watch(disposer),
      _reaction(disposer) {
    // Created before the first update, so that the controller is listening when the arrow is first
    // placed.
    _arrowFactory.Create(_arrow, disposer);
    _dispatcher.EveryLateUpdate().Subscribe([this] { Update(); }).AddTo(_watch);
}

// The order of the checks matters: a closed panel counts as lost even during a dialog, and a
// dialog puts off everything else.
TutorialPointer::Situation TutorialPointer::Assess() const {
    if (_target.Panel && !_panels.IsPanelOpened(*_target.Panel)) return Situation::Lost;
    if (!_dialog.DialogText().Value().empty()) return Situation::Waiting;

    const auto& stack = _panels.OpenPanelViews();
    // For a target without a panel, the empty type equals no panel's type, so any open panel
    // covers it.
    const bool isCovered = stack.Count() > 0 && stack.Peek()->Type() != _target.Panel;
    const bool isDisabled = _target.Button && !(_target.Button->IsShown() && _target.Button->GetBool("interactable"));
    if (!_target.Blocking) {
        const bool isHudBlocked = !_target.Panel && _inputBlocker.IsRequested().Value();
        return isCovered || isDisabled || isHudBlocked ? Situation::Waiting : Situation::Ready;
    }
    // Tested before the button, so the time limit for a disabled button does not run while a panel
    // covers it.
    if (isCovered) return Situation::Covered;
    return isDisabled ? Situation::Unavailable : Situation::Ready;
}

void TutorialPointer::Update() {
    const Situation situation = Assess();
    // The stored situation starts out empty, so the first update always gets past this.
    if (std::exchange(_situation, situation) == situation) return;

    _reaction.Reset();
    switch (situation) {
        case Situation::Ready: return Point();
        case Situation::Covered: return _inputBlocker.InterruptWhile(_reaction);
        case Situation::Waiting: return;
        // The reset above cancels this timer. A button disabled for two seconds, enabled, then
        // disabled again gets the full three seconds anew.
        case Situation::Unavailable: rx::Timer(Patience).Subscribe([this] { GiveUp(); }).AddTo(_reaction); return;
        case Situation::Lost: return GiveUp();
    }
}

void TutorialPointer::Point() {
    if (_target.Place) BringIntoView(*_target.Place);
    if (_target.Button) {
        _arrow.ShowAtUserInterface(*_target.Button, ArrowSize::Small);
    } else {
        // A target needs a button or a place; with neither, this throws.
        _arrow.ShowAt(_target.Place.value(), ArrowSize::Small);
    }
    OnDisposal(_reaction, [this] { _arrow.HideArrows(); });
}

void TutorialPointer::BringIntoView(Vector3 place) {
    // On a screen 1000 wide, x = 850 is 0.35 from the middle and moves the camera, while x = 750
    // is 0.25 and does not.
    const Vector2 fromMiddle = glm::abs(_camera.WorldToScreen(place) / _camera.Viewport - 0.5F);
    if (std::max(fromMiddle.x, fromMiddle.y) > InViewShare) {
        _cameraController.FocusOn(place, 1, CameraZoomLevel::Default);
    }
}

void TutorialPointer::GiveUp() {
    // Comes first, so that no later update can report the loss again.
    _watch.Reset();
    _onLost();
}

}  // namespace homeroom
