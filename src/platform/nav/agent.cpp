#include "platform/nav/agent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/nav/internal/crowd_members.h"

namespace homeroom::nav {
namespace {

constexpr float MaxStartOffset = 0.05F;
constexpr float FullTurn = 360;

// In a crowd an agent seldom meets a corner exactly.
constexpr float CornerReach = 0.1F;
constexpr float ArrivalReach = 0.03F;
/// The times below are of scaled time. Frame times do not add up to them exactly: this much short counts as there.
constexpr float TimeTolerance = 0.001F;
/// How long it is held up before it settles for near enough.
constexpr float Patience = 0.5F;
/// An agent that has not come this much closer to its next corner for a while is held up.
constexpr float Headway = 0.01F;
/// Two who meet in a doorway may hold each other up for good: after a second and a half, they slip through for a
/// second.
constexpr float DeadlockSeconds = 1.5F;
constexpr float SidestepSeconds = 0.1F;
const Quaternion Sidestep = glm::angleAxis(glm::radians(-60.0F), Vector3(0, 1, 0));
constexpr float SlipSeconds = 1;

bool HasLasted(float seconds, float duration) {
    return seconds >= duration - TimeTolerance;
}

}  // namespace

Agent::~Agent() {
    if (IsInCrowd()) _crowd->Leave(_member);
}

Vector3 Agent::Position() const {
    return IsInCrowd() ? _crowd->Position(_member) : _position;
}

Vector3 Agent::Velocity() const {
    if (IsStopped || !HasPath()) return {};
    if (IsInCrowd()) return _crowd->Velocity(_member);
    if (_corners[_nextCorner] == _position) return {};
    return glm::normalize(_corners[_nextCorner] - _position) * Speed;
}

Quaternion Agent::Rotation() const {
    return glm::angleAxis(glm::radians(_yawDegrees), Vector3(0, 1, 0));
}

void Agent::LookAt(Vector3 point) {
    TurnTowards(point - Position(), FullTurn);
}

bool Agent::Warp(Vector3 point, float maxDistance) {
    const auto sampled = _mesh->SamplePosition(point, maxDistance);
    if (!sampled) return false;
    _position = *sampled;
    ResetPath();
    if (_crowd) Join(_position);
    return true;
}

void Agent::SetIsPresent(bool isPresent) {
    if (std::exchange(_isPresent, isPresent) == isPresent || !_crowd) return;
    if (isPresent) return Join(_position);
    _position = Position();
    _crowd->Leave(_member);
    _member = -1;
}

void Agent::Join(Vector3 point) {
    if (IsInCrowd()) _crowd->Leave(_member);
    _member = _isPresent ? _crowd->Join(point) : -1;
    _slipSeconds = 0;
}

bool Agent::SetPath(const Path& path, float crowdedReach) {
    if (path.Corners.empty() || glm::distance(path.Corners.front(), Position()) > MaxStartOffset) return false;
    _corners = path.Corners;
    _nextCorner = 1;
    _closest = std::numeric_limits<float>::max();
    _stalledSeconds = 0;
    _crowdedReach = crowdedReach;
    return true;
}

float Agent::RemainingDistance() const {
    float distance = 0;
    Vector3 from = Position();
    for (size_t i = _nextCorner; i < _corners.size(); ++i) {
        distance += glm::distance(from, _corners[i]);
        from = _corners[i];
    }
    return distance;
}

void Agent::Advance(float seconds) {
    if (IsInCrowd()) return Steer(seconds);
    Walk(seconds);
    if (!_crowd || _slipSeconds <= 0) return;
    _slipSeconds -= seconds;
    if (_slipSeconds <= TimeTolerance) Join(_position);
}

void Agent::SlipThrough() {
    _position = Position();
    _crowd->Leave(_member);
    _member = -1;
    _slipSeconds = SlipSeconds;
    // Pushed off its path, it finds the way anew: the straight line to its next corner may cross a wall.
    Path path;
    if (CalculatePath(_corners.back(), path)) SetPath(path, _crowdedReach);
}

void Agent::Walk(float seconds) {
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

void Agent::Steer(float seconds) {
    if (IsStopped || !HasPath() || seconds <= 0) return _crowd->Halt(_member);

    const Vector3 position = Position();
    while (_nextCorner + 1 < _corners.size() && GroundDistance(position, _corners[_nextCorner]) < CornerReach) {
        ++_nextCorner;
        _closest = std::numeric_limits<float>::max();
    }
    const Vector3 corner = _corners[_nextCorner];
    const float distance = GroundDistance(position, corner);
    if (distance < _closest - Headway) {
        _closest = distance;
        _stalledSeconds = 0;
    } else {
        _stalledSeconds += seconds;
    }
    if (_nextCorner + 1 == _corners.size()) {
        if (distance < ArrivalReach) return Arrive(true);
        if (distance < _crowdedReach && HasLasted(_stalledSeconds, Patience)) return Arrive(false);
    }
    if (HasLasted(_stalledSeconds, DeadlockSeconds)) return SlipThrough();

    // The last stride lands on the corner rather than beyond it.
    const float speed = _nextCorner + 1 == _corners.size() ? std::min(Speed, distance / seconds) : Speed;
    Vector3 direction = corner - position;
    direction.y = 0;
    direction = glm::normalize(direction);
    // Someone in the way: step aside, everybody to the same side, so that two who meet head on pass.
    if (HasLasted(_stalledSeconds, SidestepSeconds)) direction = Sidestep * direction;
    TurnTowards(direction, AngularSpeed * seconds);
    _crowd->Walk(_member, direction * speed);
}

void Agent::Arrive(bool isOnTheSpot) {
    const Vector3 last = _corners.back();
    ResetPath();
    if (isOnTheSpot) {
        Join(last);
    } else {
        _crowd->Halt(_member);
    }
}

void Agent::TurnTowards(Vector3 direction, float maxDegrees) {
    if (direction.x == 0 && direction.z == 0) return;
    const float turn = std::remainder(glm::degrees(std::atan2(direction.x, direction.z)) - _yawDegrees, FullTurn);
    _yawDegrees = std::remainder(_yawDegrees + std::clamp(turn, -maxDegrees, maxDegrees), FullTurn);
}

}  // namespace homeroom::nav
