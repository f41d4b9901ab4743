#pragma once

#include <optional>

#include "platform/di/deps.h"
#include "platform/math/geometry.h"

namespace homeroom {

class Loop;
namespace scene {
struct Camera;
}
namespace widgets {
class Stage;
}

class IGameCameraInformationProvider {
public:
    virtual ~IGameCameraInformationProvider() = default;
    virtual float CameraOrthographicSize() const = 0;
};

/// A rectangle of ground along the screen's edges: its size is across, then up.
struct CameraBoundaries {
    Vector3 Center{0};
    Vector2 Size{0};
};

struct GameCameraViewDeps {
    IDisposer& _disposer;
    Loop& _loop;
    scene::Camera& _camera;
    widgets::Stage& _stage;
};

/// The rig that carries the camera over the ground. It is a body that moves in fixed steps and that the boundaries
/// stop; the picture glides between those steps.
class GameCameraView final : public IGameCameraInformationProvider, public IInitializable, private GameCameraViewDeps {
public:
    using Deps = GameCameraViewDeps;
    explicit GameCameraView(Deps deps) : Deps(deps) {}

    void Initialize() override;

    float CameraOrthographicSize() const override { return _size; }
    void SetOrthographicSize(float size);
    /// The ground in view at that size: across, then up.
    Vector2 ViewAreaAt(float size) const;
    Vector3 ScreenToGround(Vector2 point) const;
    /// The direction on the ground that points down the screen.
    Vector3 TowardsViewer() const;

    Vector3 Position() const { return _position; }
    /// Moves it at once, and the picture with it.
    void SetPosition(Vector3 position);
    /// Moves it within a fixed step.
    void MovePosition(Vector3 position);
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity) { _velocity = velocity; }
    void SetBoundaries(std::optional<CameraBoundaries> boundaries) { _boundaries = boundaries; }

private:
    void Step();
    void Show();
    Vector3 Confined(Vector3 position) const;

    float _size = 1;
    Vector3 _position{0};
    Vector3 _previousPosition{0};
    Vector3 _velocity{0};
    std::optional<CameraBoundaries> _boundaries;
};

}  // namespace homeroom
