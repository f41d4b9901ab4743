/*
 * Holds the rig's position and velocity and shows them through the scene camera. Fixed updates
 * advance the position, and late updates place the camera between the last two positions so that
 * motion looks smooth at any frame rate. Positions are confined to the boundaries on the way in.
 */
#include "ui/camera/game_camera_view.h"

#include "platform/loop/loop.h"
#include "platform/scene/camera.h"
#include "platform/widgets/stage.h"

namespace homeroom {

void GameCameraView::Initialize() {
    _size = _camera.OrthographicSize;
    _loop.On(Phase::FixedUpdate).Subscribe([this] { Step(); }).AddTo(_disposer);
    _loop.On(Phase::LateUpdate).Subscribe([this] { Show(); }).AddTo(_disposer);
}

void GameCameraView::SetOrthographicSize(float size) {
    _size = size;
    // The camera gets the size scaled for the stage, while `_size` keeps the unscaled one for
    // `Confined`.
    _camera.OrthographicSize = size * _stage.HeightIncreaseFactor();
}

Vector2 GameCameraView::ViewAreaAt(float size) const {
    const float height = 2 * size * _stage.HeightIncreaseFactor();
    // A tilted camera sees more ground in depth: at size 5, factor 1 and a pitch of 30 degrees, 10
    // / 0.5 = 20 m.
    return {height * _camera.Aspect(), height / std::sin(glm::radians(_camera.Pitch))};
}

Vector3 GameCameraView::ScreenToGround(Vector2 point) const {
    return _camera.ScreenToGround(point);
}

Vector3 GameCameraView::TowardsViewer() const {
    const float yaw = glm::radians(_camera.Yaw);
    return {std::sin(yaw), 0, std::cos(yaw)};
}

void GameCameraView::SetPosition(Vector3 position) {
    // All three are set together, so a jump shows at once instead of being blended from the old
    // place.
    _camera.Pivot = _previousPosition = _position = Confined(position);
}

void GameCameraView::MovePosition(Vector3 position) {
    _position = Confined(position);
}

void GameCameraView::Step() {
    const auto seconds = static_cast<float>(Loop::FixedStep.TotalSeconds());
    _previousPosition = _position;
    MovePosition(_position + _velocity * seconds);
}

void GameCameraView::Show() {
    const int64_t step = Loop::FixedStep.Ticks();
    // The share of the current step that has passed: 10 ms into a 20 ms step gives 0.5, halfway
    // between the two positions.
    const float intoStep = static_cast<float>(_loop.Elapsed(Clock::Scaled).Ticks() % step) / step;
    _camera.Pivot = _previousPosition + (_position - _previousPosition) * intoStep;
}

Vector3 GameCameraView::Confined(Vector3 position) const {
    if (!_boundaries) return position;
    // How far the pivot may stray from the centre on each axis. A view larger than the bounds gets
    // 0 and is centred.
    const Vector2 room = glm::max((_boundaries->Size - ViewAreaAt(_size)) / 2.0F, 0.0F);
    const Vector3 down = TowardsViewer();
    // The axes follow the camera's yaw: across the screen, then towards the viewer.
    for (const auto& [axis, reach] : {std::pair(Vector3(down.z, 0, -down.x), room.x), {down, room.y}}) {
        const float along = glm::dot(position - _boundaries->Center, axis);
        // Only the excess is taken off: 8 m along an axis with a reach of 5 moves the position
        // back by 3.
        position += axis * (std::clamp(along, -reach, reach) - along);
    }
    return position;
}

}  // namespace homeroom
