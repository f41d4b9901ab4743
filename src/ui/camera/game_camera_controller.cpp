/*
 * Moves and zooms the camera rig for scripted focusing, target following and the player's drags,
 * flings, wheel and pinches. Positions go to the view, which confines them to the boundaries,
 * while sizes pass through `SetOrthographicSize`. Focus moves and smooth zooms share one tween
 * lifecycle, so starting one ends the other; the zoom of a followed target has its own. A drag
 * runs from `StartDragging` through `ContinueDragging` to `StopDragging`, which hands its speed to
 * the view for `ContinueDeceleration` to wear down.
 */
#include "ui/camera/game_camera_controller.h"

#include "app/application/application_service.h"
#include "game/areas/level/level_layout.h"
#include "platform/host/input.h"
#include "platform/loop/loop.h"
#include "platform/tween/tween.h"
#include "ui/camera/game_camera_view.h"

namespace homeroom {
namespace {

constexpr float MaxFollowTargetSpeed = 25;
constexpr float RestingSpeed = 0.1F;
constexpr float ArrivalDistance = 1e-3F;

// Shortens a vector without turning it: (6, 0, 8) limited to 5 has length 10 and becomes (3, 0,
// 4). A zero vector is returned as it is, so there is no division by zero.
Vector3 Limited(Vector3 vector, float length) {
    const float actual = glm::length(vector);
    return actual > length ? vector * (length / actual) : vector;
}

}  // namespace

GameCameraController::GameCameraController(Deps deps) : Deps(deps) {
    // Done here so that the first position set is already confined.
    ActivateBoundaries();
}

void GameCameraController::Initialize() {
    // `InitializeAt` may have come first, and its position must stay.
    if (_initialized) return;
    // The size comes before the position, because the view confines a position by how much ground
    // is visible.
    SetOrthographicSize(_config.InitialZoom);
    _view.SetPosition(_level.Camera.Start);
    // The start position is applied again once the level is ready, unless `InitializeAt` has
    // chosen another in the meantime.
    _applicationStateProvider.OnLevelInitialized()
        .Take(1)
        .Where([this] { return !_initialized; })
        .Subscribe([this] { _view.SetPosition(_level.Camera.Start); })
        .AddTo(_disposer);
}

Vector3 GameCameraController::CameraPivotPosition() const {
    return _view.Position();
}

void GameCameraController::InitializeAt(Vector3 worldPosition) {
    _initialized = true;
    SetOrthographicSize(_config.InitialZoom);
    _view.SetPosition(worldPosition);
}

Promise<Unit> GameCameraController::FocusOn(Vector3 worldPosition, float focusAreaPercentage, CameraZoomLevel zoomLevel,
                                            std::optional<float> duration) {
    const float size = _config.ZoomLevelToFactor(zoomLevel);
    const float seconds = duration.value_or(_config.FocusTweenDuration);
    const Vector3 goal = worldPosition + FocusOffset(size, focusAreaPercentage);

    _cameraTween.Reset();
    // Leftover fling velocity would otherwise keep pushing the rig during the tween.
    StopDeceleration();
    return Promise<Unit>::Create([&](Resolver<Unit> resolver) {
        // Zoom and movement run side by side for the same time, and unscaled timing keeps them
        // going while the game's clock is slowed or stopped.
        tween::Sequence()
            .Append(ZoomTo(size, seconds))
            .Join(tween::FromTo(_view.Position(), goal, seconds, [this](Vector3 point) { _view.SetPosition(point); }))
            .SetTiming(tween::Timing::Unscaled)
            .OnComplete([resolver] { resolver.Resolve({}); })
            .AddTo(_cameraTween);
    });
}

void GameCameraController::DoOrthographicSize(float size) {
    _cameraTween.Reset();
    ZoomTo(size, _config.ZoomTweenDuration).ToDisposable(true).AddTo(_cameraTween);
}

void GameCameraController::DeactivateBoundaries() {
    _view.SetBoundaries(std::nullopt);
}

void GameCameraController::ActivateBoundaries() {
    _view.SetBoundaries(CameraBoundaries{_level.Camera.BoundsCenter, _level.Camera.BoundsSize});
}

void GameCameraController::SetTargetToFollow(PositionProvider target, std::optional<CameraZoomLevel> zoomLevel,
                                             std::optional<float> zoomDuration, float focusAreaPercentage) {
    _targetToFollow = std::move(target);
    StopDeceleration();
    if (!zoomLevel) return;
    const float size = _config.ZoomLevelToFactor(*zoomLevel);
    _followOffset = FocusOffset(size, focusAreaPercentage);
    ZoomTo(size, zoomDuration.value_or(_config.FocusTweenDuration))
        .SetTiming(tween::Timing::Unscaled)
        .AddTo(_followZoom);
}

void GameCameraController::ReleaseTarget() {
    _followZoom.Reset();
    _targetToFollow = nullptr;
}

Promise<Unit> GameCameraController::WhenFollowedTargetReached() {
    return Promise<Unit>::Create([this](Resolver<Unit> resolver) {
        // With nothing to follow there is nothing to wait for, so the promise resolves at once.
        if (!_targetToFollow) return resolver.Resolve({});
        _targetReached.Take(1).Subscribe([resolver] { resolver.Resolve({}); }).AddTo(_disposer);
    });
}

void GameCameraController::FollowCurrentTarget(float deltaTime) {
    if (!_targetToFollow) return;
    // The most the rig may travel in this call: 0.5 m for a `deltaTime` of 0.02 s.
    const float maxStep = MaxFollowTargetSpeed * deltaTime;
    const Vector3 from = _view.Position();
    const Vector3 way = _targetToFollow() + _followOffset - from;
    _view.MovePosition(from + Limited(way, maxStep));
    // A target beyond the boundaries counts as reached once the rig can get no closer.
    const bool isStopped = glm::distance(from, _view.Position()) < ArrivalDistance;
    // `way` was measured before the move, so a target within one step counts as reached in this
    // call. The signal repeats on each call while that holds, which lets a promise made after
    // arrival resolve as well.
    if (glm::length(way) <= maxStep || isStopped) _targetReached.OnNext();
}

void GameCameraController::UpdateColliderSize() {
    // Setting the current size again applies the limits anew, for example after the screen's
    // proportions have changed.
    SetOrthographicSize(_view.CameraOrthographicSize());
}

void GameCameraController::StartDragging(Vector2 origin) {
    _positionOnDragStart = _view.Position();
    _dragOrigin = origin;
    _dragDelta = Vector3(0);
}

void GameCameraController::ContinueDragging(Vector2 position) {
    // Small movements leave the rig and `_dragDelta` alone, so a tap does not start a fling.
    if (glm::distance(position, _dragOrigin) < host::Input::DragThreshold) return;
    // The rig moves against the finger, so the ground seems to stick to it: a finger that goes
    // from ground x = 10 to x = 13 puts the target 3 m lower in x.
    const Vector3 target = _positionOnDragStart + _view.ScreenToGround(_dragOrigin) - _view.ScreenToGround(position);
    const Vector3 way = target - _view.Position();
    // The step is capped at what `MaxSpeed` allows in one fixed step, so the rig may trail a quick
    // finger and catch up over later calls.
    _view.MovePosition(_view.Position() + Limited(way, _config.MaxSpeed * Loop::FixedStep.TotalSeconds()));
    // The distances still to go add up to the release velocity, capped at `MaxSpeed`. Once the rig
    // has caught up with a resting finger the sum drops to zero, and letting go then causes no
    // fling.
    _dragDelta = glm::length(way) < ArrivalDistance ? Vector3(0) : Limited(_dragDelta + way, _config.MaxSpeed);
}

void GameCameraController::StopDragging() {
    _view.SetVelocity(_dragDelta);
}

void GameCameraController::StopDeceleration() {
    _view.SetVelocity(Vector3(0));
}

void GameCameraController::ContinueDeceleration() {
    // A factor of 0 means no braking: the velocity stays as it is.
    if (_config.DecelerationFactor == 0) return;
    // With a factor of 0.15, each call keeps 98.5% of the speed: 20 becomes 19.7.
    const Vector3 velocity = _view.Velocity() * (1 - _config.DecelerationFactor / 10);
    // Shrinking by a share never reaches zero, so a slow rig is stopped outright.
    _view.SetVelocity(glm::length(velocity) < RestingSpeed ? Vector3(0) : velocity);
}

void GameCameraController::ApplyScrollZoom(float scrollChange) {
    // Scrolling up makes the size smaller and so zooms in: one notch at speed 2 takes 10 to 8.
    if (scrollChange != 0) SetOrthographicSize(_view.CameraOrthographicSize() - _config.ScrollZoomSpeed * scrollChange);
}

void GameCameraController::ApplyPinchZoom(Vector2 pinchPosition, float pinchCoefficient) {
    // The ground under the pinch is noted before the zoom and put back under it afterwards, except
    // where the boundaries prevent it.
    const Vector3 before = _view.ScreenToGround(pinchPosition);
    SetOrthographicSize(_view.CameraOrthographicSize() * pinchCoefficient);
    _view.SetPosition(_view.Position() + before - _view.ScreenToGround(pinchPosition));
}

/// Every zoom ends here: within the configured range, and with no more ground in view than the level has.
void GameCameraController::SetOrthographicSize(float size) {
    // The visible ground grows in proportion to the size, so dividing the bounds by the area at
    // size 1 gives the largest size that fits on each axis. Bounds of 60 by 40 over an area of 4
    // by 2.5 give 15 and 16, so 15 decides. The configured range is applied last: `MinZoom` wins
    // even in a level too small for it.
    const Vector2 fitting = _level.Camera.BoundsSize / _view.ViewAreaAt(1);
    _view.SetOrthographicSize(_config.Clamped(std::min({size, fitting.x, fitting.y})));
}

tween::Tween GameCameraController::ZoomTo(float size, float seconds) {
    // Starts from the size at the time of the call, and each step is limited like any other zoom.
    return tween::FromTo(_view.CameraOrthographicSize(), size, seconds,
                         [this](float now) { SetOrthographicSize(now); });
}

Vector3 GameCameraController::FocusOffset(float size, float focusAreaPercentage) const {
    // Moving the rig towards the viewer raises the point of interest on the screen. At size 5 and
    // a share of 0.6 the shift is 2 * 5 * 0.4 = 4 m; a share of 1 gives none.
    return _view.TowardsViewer() * (2 * size * std::clamp(1 - focusAreaPercentage, 0.0F, 1.0F));
}

}  // namespace homeroom
