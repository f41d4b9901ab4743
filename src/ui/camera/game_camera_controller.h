/*
 * Declares the camera's control interface and the controller behind it. Game code uses the first
 * half of the interface to focus, zoom and follow, and the game input drives the second half with
 * pointer data and time steps. The controller stores only drag, follow and tween state; the
 * position, velocity and size live in the view it is given. Nothing here advances a follow or a
 * fling by itself: both rely on repeated calls.
 */
#pragma once

#include <optional>

#include "core/lifetime/custom_lifecycle.h"
#include "core/promises/promise.h"
#include "platform/di/deps.h"
#include "platform/rx/subject.h"
#include "ui/camera/game_camera_config.h"
#include "ui/camera/position_provider.h"

namespace homeroom {

class GameCameraView;
class IApplicationStateProvider;
struct LevelLayout;
namespace tween {
class Tween;
}

/// A focus area percentage is the share of the screen, from the top, that a panel leaves free: the point of interest
/// is centred in it. A promise whose move is replaced or released never settles.
class IGameCameraController {
public:
    virtual ~IGameCameraController() = default;

    // Read straight from the view, so it includes confinement and any move under way.
    virtual Vector3 CameraPivotPosition() const = 0;
    // Jumps there without a tween. It may come before or after `Initialize`, which then leaves the
    // position alone.
    virtual void InitializeAt(Vector3 worldPosition) = 0;
    virtual Promise<Unit> FocusOn(Vector3 worldPosition, float focusAreaPercentage,
                                  CameraZoomLevel zoomLevel = CameraZoomLevel::Focus,
                                  std::optional<float> duration = {}) = 0;
    /// Zooms smoothly.
    virtual void DoOrthographicSize(float size) = 0;
    // Lifts only the limit on positions; zooms are still held to the level's size.
    virtual void DeactivateBoundaries() = 0;
    virtual void ActivateBoundaries() = 0;

    // Replaces any earlier target. The provider is asked again on every follow step, so what it
    // refers to must live until `ReleaseTarget` or the next target.
    virtual void SetTargetToFollow(PositionProvider target, std::optional<CameraZoomLevel> zoomLevel = {},
                                   std::optional<float> zoomDuration = {}, float focusAreaPercentage = 1) = 0;
    // Ends the follow zoom as well, wherever it has got to.
    virtual void ReleaseTarget() = 0;
    /// Empty if there is none.
    virtual const PositionProvider& TargetToFollow() const = 0;
    // Depends on `FollowCurrentTarget` being called, as that is where arrival is noticed.
    virtual Promise<Unit> WhenFollowedTargetReached() = 0;

    // For the game input. Points are on the screen.
    virtual void FollowCurrentTarget(float deltaTime) = 0;
    virtual void UpdateColliderSize() = 0;
    // Must come before `ContinueDragging`, which measures from the origin and rig position stored
    // here.
    virtual void StartDragging(Vector2 origin) = 0;
    virtual void ContinueDragging(Vector2 position) = 0;
    // Turns the drag into a fling with the velocity built up so far, which may be zero.
    virtual void StopDragging() = 0;
    virtual void StopDeceleration() = 0;
    // One braking step, whose strength does not depend on elapsed time, so it belongs in a
    // fixed-rate update.
    virtual void ContinueDeceleration() = 0;
    virtual void ApplyScrollZoom(float scrollChange) = 0;
    // The coefficient multiplies the size: below 1 zooms in, above 1 zooms out.
    virtual void ApplyPinchZoom(Vector2 pinchPosition, float pinchCoefficient) = 0;
};

// References, so everything named here must outlive the controller.
struct GameCameraControllerDeps {
    IDisposer& _disposer;
    GameCameraView& _view;
    const GameCameraConfig& _config;
    const LevelLayout& _level;
    IApplicationStateProvider& _applicationStateProvider;
};

class GameCameraController final : public IGameCameraController,
                                   public IInitializable,
                                   private GameCameraControllerDeps {
public:
    using Deps = GameCameraControllerDeps;
    explicit GameCameraController(Deps deps);

    void Initialize() override;

    Vector3 CameraPivotPosition() const override;
    void InitializeAt(Vector3 worldPosition) override;
    // Default arguments stand only in the interface; a call through this class has to pass them
    // all.
    Promise<Unit> FocusOn(Vector3 worldPosition, float focusAreaPercentage, CameraZoomLevel zoomLevel,
                          std::optional<float> duration) override;
    void DoOrthographicSize(float size) override;
    void DeactivateBoundaries() override;
    void ActivateBoundaries() override;

    void SetTargetToFollow(PositionProvider target, std::optional<CameraZoomLevel> zoomLevel,
                           std::optional<float> zoomDuration, float focusAreaPercentage) override;
    void ReleaseTarget() override;
    const PositionProvider& TargetToFollow() const override { return _targetToFollow; }
    Promise<Unit> WhenFollowedTargetReached() override;

    void FollowCurrentTarget(float deltaTime) override;
    void UpdateColliderSize() override;
    void StartDragging(Vector2 origin) override;
    void ContinueDragging(Vector2 position) override;
    void StopDragging() override;
    void StopDeceleration() override;
    void ContinueDeceleration() override;
    void ApplyScrollZoom(float scrollChange) override;
    void ApplyPinchZoom(Vector2 pinchPosition, float pinchCoefficient) override;

private:
    void SetOrthographicSize(float size);
    tween::Tween ZoomTo(float size, float seconds);
    Vector3 FocusOffset(float size, float focusAreaPercentage) const;

    // Set by `InitializeAt` alone, not by `Initialize`: it marks that a caller has chosen the
    // position.
    bool _initialized = false;
    // Shared by `FocusOn` and `DoOrthographicSize`, each of which resets it before starting its
    // own tween.
    CustomLifecycle _cameraTween{_disposer};

    Vector3 _positionOnDragStart{0};
    Vector2 _dragOrigin{0};
    // Distance gathered during the drag, handed over as a velocity at its end.
    Vector3 _dragDelta{0};

    PositionProvider _targetToFollow;
    // Added to the target's position on each follow step, so the target sits in the free part of
    // the screen rather than behind a panel.
    Vector3 _followOffset{0};
    // Fires on arrival and again on each further step spent at the target; waiting promises take
    // one signal.
    rx::Subject<> _targetReached;
    // Kept apart from `_cameraTween`, so that releasing the target does not cut off a focus move.
    CustomLifecycle _followZoom{_disposer};
};

}  // namespace homeroom
