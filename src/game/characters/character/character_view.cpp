/*
 * Draws a character where its navigation agent stands, or on its seat. Changes of place, rotation
 * and seating end in `ShowPose`, which copies the agent's pose to the scene node and notes the
 * position shown.
 */
#include "game/characters/character/character_view.h"

#include "game/characters/navigation/walking_crowd.h"

namespace homeroom {
namespace {

/// Generous, because a character who is not on the mesh could never walk.
constexpr float PlacementReach = 5;
constexpr float StudentOverhead = 1.45F;
constexpr float StaffOverhead = 1.85F;

}  // namespace

CharacterView::CharacterView(Deps deps, scene::Node root)
    : SceneView(std::move(root)), Deps(deps), _agent(_mesh, _crowd.Crowd()) {}

void CharacterView::SetLook(std::string_view model, CharacterSpeedKind speedKind) {
    Root().SetModel(model);
    _speedKind = speedKind;
}

void CharacterView::SetPosition(Vector3 position) {
    _agent.SetPosition(position, PlacementReach);
    ShowPose();
}

void CharacterView::SetRotation(Quaternion rotation) {
    _agent.SetRotation(rotation);
    ShowPose();
}

PositionProvider CharacterView::Overhead() const {
    const float height = _speedKind == CharacterSpeedKind::Student ? StudentOverhead : StaffOverhead;
    return OffsetPositionProvider(FollowTarget(), {0, height, 0});
}

void CharacterView::SetEnabled(bool enabled) {
    Root().SetActive(enabled);
    _isEnabled = enabled;
    // The same condition as in `SetSeated`, so enabling a seated character does not put it back
    // among the walkers.
    _agent.SetIsPresent(_isEnabled && !Root().Figure().IsSeated);
}

// Uses the kind given by `SetLook`, so the look has to be set first; changing it later does not
// adjust the speed.
void CharacterView::SetSpeedPercentage(float percentage) {
    const float speed = _speedConfig.Speed(_speedKind, percentage);
    _agent.SetSpeed(speed);
    Root().Figure().Speed = speed;
}

void CharacterView::SetSeated(bool isSeated, std::optional<Vector3> seat) {
    Root().Figure().IsSeated = isSeated;
    // Whoever sits is drawn on a chair, away from the agent: others need not walk round it.
    _agent.SetIsPresent(_isEnabled && !isSeated);
    _seat = isSeated ? seat : std::nullopt;
    // At the agent's own height, the distance to the seat is measured along the ground alone.
    if (_seat) _seat->y = Position().y;
    ShowPose();
}

void CharacterView::Advance(float seconds) {
    const bool isMoving = _agent.IsMoving();
    if (isMoving != std::exchange(_wasMoving, isMoving)) Root().Figure().IsMoving = isMoving;
    _agent.Advance(seconds);
    // Tests the state from before the step, so the step that ends a walk is still drawn.
    if (isMoving) ShowPose();
}

void CharacterView::ShowPosition() {
    // Catches movement that did not come from `Advance`, and draws nothing if the agent has not
    // moved.
    if (Position() != _shownPosition) ShowPose();
}

void CharacterView::ResetView() {
    _agent.ClearDestination();
    _agent.SetIsStopped(false);
    _agent.SetIsPresent(false);
    _isEnabled = false;
    _seat.reset();
    _wasMoving = false;
    // The figure returns to its defaults except for `BoredCount`, which carries on across resets.
    Root().Figure() = {.BoredCount = Root().Figure().BoredCount};
}

void CharacterView::ShowPose() {
    _shownPosition = Position();
    // Beyond `SeatReach` the character is drawn where the agent stands, so it does not jump to a
    // chair it never got to.
    const bool isOnSeat = _seat && glm::distance(*_seat, _shownPosition) <= SeatReach;
    Root().SetLocalPosition(isOnSeat ? *_seat : _shownPosition);
    Root().SetLocalRotation(_agent.Rotation());
}

}  // namespace homeroom
