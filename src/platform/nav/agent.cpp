#include "platform/nav/agent.h"

#include <algorithm>
#include <cmath>

namespace homeroom::nav {
namespace {

constexpr float MaxStartOffset = 0.05F;
constexpr float FullTurn = 360;

}  // namespace

Vector3 Agent::Velocity() const {
    if (IsStopped || !HasPath() || _corners[_nextCorner] == _position) return {};
    return glm::normalize(_corners[_nextCorner] - _position) * Speed;
}

Quaternion Agent::Rotation() const {
    return glm::angleAxis(glm::radians(_yawDegrees), Vector3(0, 1, 0));
}

void Agent::LookAt(Vector3 point) {
    TurnTowards(point - _position, FullTurn);
}

bool Agent::Warp(Vector3 point, float maxDistance) {
    const auto sampled = _mesh->SamplePosition(point, maxDistance);
    if (!sampled) return false;
    _position = *sampled;
    ResetPath();
    return true;
}

bool Agent::SetPath(const Path& path) {
    if (path.Corners.empty() || glm::distance(path.Corners.front(), _position) > MaxStartOffset) return false;
    _corners = path.Corners;
    _nextCorner = 1;
    return true;
}

float Agent::RemainingDistance() const {
    float distance = 0;
    Vector3 from = _position;
    for (size_t i = _nextCorner; i < _corners.size(); ++i) {
        distance += glm::distance(from, _corners[i]);
        from = _corners[i];
    }
    return distance;
}

void Agent::Advance(float seconds) {
    if (IsStopped) return;
    float stride = Speed * seconds;
    while (stride > 0 && HasPath()) {
        const Vector3 toCorner = _corners[_nextCorner] - _position;
        const float distance = glm::length(toCorner);
        TurnTowards(toCorner, AngularSpeed * std::min(distance, stride) / Speed);
        _position = distance > stride ? _position + toCorner * (stride / distance) : _corners[_nextCorner++];
        stride -= distance;
    }
}

void Agent::TurnTowards(Vector3 direction, float maxDegrees) {
    if (direction.x == 0 && direction.z == 0) return;
    const float turn = std::remainder(glm::degrees(std::atan2(direction.x, direction.z)) - _yawDegrees, FullTurn);
    _yawDegrees = std::remainder(_yawDegrees + std::clamp(turn, -maxDegrees, maxDegrees), FullTurn);
}

}  // namespace homeroom::nav
