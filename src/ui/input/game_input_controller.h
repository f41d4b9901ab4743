#pragma once

#include <optional>

#include "platform/di/deps.h"
#include "platform/math/geometry.h"

namespace homeroom {

class IDispatcher;
class IGameCameraController;
class IOpenedPanelProvider;
namespace host {
class Input;
}

enum class TouchState { NotTouching = 0, SingleTouch = 1, MultiTouch = 2, InterruptedMultiTouch = 3 };

class IGameInputController {
public:
    virtual ~IGameInputController() = default;
    virtual void SetIsUserInputEnabled(bool enabled) = 0;
};

struct GameInputControllerDeps {
    IDisposer& _disposer;
    IDispatcher& _dispatcher;
    host::Input& _input;
    IGameCameraController& _cameraController;
    IOpenedPanelProvider& _openedPanelProvider;
};

/// Turns the mouse and the fingers into camera motion. It samples every frame and moves the camera in fixed steps.
class GameInputController final : public IGameInputController, public IInitializable, private GameInputControllerDeps {
public:
    using Deps = GameInputControllerDeps;
    explicit GameInputController(Deps deps) : Deps(deps) {}

    void Initialize() override;
    void SetIsUserInputEnabled(bool enabled) override { _isUserInputEnabled = enabled; }

private:
    void Sample();
    TouchState SampleTouches();
    void SamplePointer(bool down, bool held, bool up, Vector2 position);
    void Pinch(Vector2 first, Vector2 second);
    void StepCamera();

    bool _isUserInputEnabled = true;
    /// Where the pointer is, while it drags.
    std::optional<Vector2> _dragPosition;
    TouchState _previousTouchState = TouchState::NotTouching;
    float _previousTouchDistance = 0;
};

}  // namespace homeroom
