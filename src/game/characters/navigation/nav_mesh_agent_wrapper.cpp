/*
 * Runs a character's walk on a navigation agent and reports its end through a promise.
 * SetDestination drops the walk in progress, and StartPath then samples the target, plans a path
 * and gives it to the agent. A failure there rejects the new promise at once; otherwise its
 * resolver waits in _walk. ResolveIfArrived settles it once the agent has no path left, and
 * ClearDestination rejects it.
 */
#include "game/characters/navigation/nav_mesh_agent_wrapper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/loop/random.h"

namespace homeroom {
namespace {

using enum NavMeshDestinationError;

/// A shorter step has no direction worth turning to.
constexpr float LeastStep = 0.01F;

std::string Explain(NavMeshDestinationError reason, std::optional<Vector3> point) {
    if (!point) return text::Format("Reason: {0}", reason);
    return text::Format("Reason: {0}. Message: ({1:F1}, {2:F1}, {3:F1})", reason, point->x, point->y, point->z);
}

}  // namespace

NavMeshDestinationException::NavMeshDestinationException(NavMeshDestinationError reason, std::optional<Vector3> point)
    : Exception(Explain(reason, point)), Reason(reason) {}

NavMeshAgentWrapper::Walk NavMeshAgentWrapper::SetDestination(Vector3 target, float maxSampleDistance,
                                                              std::optional<float> reach) {
    ClearDestination();
    const Resolver<Unit, NavMeshDestinationException> resolver;
    if (const auto failure = StartPath(target, maxSampleDistance, reach)) {
        resolver.Reject(*failure);
    } else {
        _walk = resolver;
    }
    return resolver.GetPromise().CreateDisposablePromise();
}

std::optional<NavMeshDestinationException> NavMeshAgentWrapper::StartPath(Vector3 target, float maxSampleDistance,
                                                                          std::optional<float> reach) {
    const auto sampled = _mesh.SamplePosition(target, maxSampleDistance);
    if (!sampled) return NavMeshDestinationException(TargetNotOnMesh, target);
    if (!_agent.CalculatePath(*sampled, _path)) return NavMeshDestinationException(PathToTargetNotFound, sampled);
    // The walk ends near the sampled point, which may itself lie that far from the target.
    const float crowdedReach =
        reach ? std::clamp(*reach - nav::GroundDistance(target, *sampled), 0.0F, nav::Agent::CrowdedReach)
              : nav::Agent::CrowdedReach;
    // With a reach of 2 and a sampled point 1.5 from the target, 0.5 remains, capped at
    // CrowdedReach. A sampled point beyond the reach leaves 0.
    if (!_agent.SetPath(_path, crowdedReach)) return NavMeshDestinationException(InvalidPath);

    // Faces the first bend of the path, not its end. The size check must come first, because a
    // path may have no second corner.
    if (_path.Corners.size() > 1 && glm::distance(Position(), _path.Corners[1]) > LeastStep) {
        _agent.LookAt(_path.Corners[1]);
    }
    return std::nullopt;
}

void NavMeshAgentWrapper::ClearDestination() {
    _agent.ResetPath();
    // Emptying _walk before rejecting means that whoever hears of the cancellation finds no active
    // walk, and cannot have it rejected twice.
    if (const auto walk = std::exchange(_walk, std::nullopt)) {
        walk->Reject(NavMeshDestinationException(DestinationCancelled));
    }
}

void NavMeshAgentWrapper::SetRotation(Quaternion rotation) {
    // LookAt takes a point, so this one lies one unit ahead along the rotated z axis.
    _agent.LookAt(Position() + rotation * Vector3(0, 0, 1));
}

void NavMeshAgentWrapper::ResolveIfArrived() {
    // A stopped agent still has its path, so its walk stays pending. As above, _walk is emptied
    // first, so a listener may start the next walk.
    if (_walk && !_agent.HasPath()) std::exchange(_walk, std::nullopt)->Resolve();
}

Vector3 RandomPointNear(Vector3 center, Random& random) {
    const float angle = random.Range(0, 2 * std::numbers::pi_v<float>);
    // Without the root, points would crowd around the centre. A draw of 0.25 gives radius 0.5, and
    // that inner disc holds just a quarter of the area.
    const float radius = std::sqrt(random.Range(0, 1));
    return center + radius * Vector3(std::cos(angle), 0, std::sin(angle));
}

}  // namespace homeroom
