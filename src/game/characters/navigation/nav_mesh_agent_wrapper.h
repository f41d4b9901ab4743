#pragma once

#include <optional>

#include "core/promises/promise.h"
#include "platform/base/enum_names.h"
#include "platform/nav/agent.h"

namespace homeroom {

class Random;

enum class NavMeshDestinationError {
    TargetNotOnMesh = 0,
    PathToTargetNotFound = 1,
    InvalidPath = 2,
    DestinationCancelled = 3,
};
ENUM_NAMES(NavMeshDestinationError, TargetNotOnMesh, PathToTargetNotFound, InvalidPath, DestinationCancelled);

struct NavMeshDestinationException : Exception {
    explicit NavMeshDestinationException(NavMeshDestinationError reason, std::optional<Vector3> point = {});

    NavMeshDestinationError Reason;
};

/// Turns one character's walks into promises. There is at most one walk at a time.
class NavMeshAgentWrapper {
public:
    using Walk = DisposablePromise<Unit, NavMeshDestinationException>;

    explicit NavMeshAgentWrapper(const nav::Mesh& mesh) : _mesh(mesh), _agent(mesh) {}
    /// Keeps out of the way of the crowd's other agents.
    NavMeshAgentWrapper(const nav::Mesh& mesh, const nav::Crowd& crowd) : _mesh(mesh), _agent(mesh, crowd) {}

    /// Cancels the walk before, and heads for the nearest point of the mesh. Resolves on arrival: held up by others
    /// near its end, within a metre of that point, or within `reach` of `target` where one is given.
    Walk SetDestination(Vector3 target, float maxSampleDistance, std::optional<float> reach = {});
    void ClearDestination();
    bool HasAnActiveDestination() const { return _walk.has_value(); }

    Vector3 Position() const { return _agent.Position(); }
    /// False, and no change, if the mesh is not that near.
    bool SetPosition(Vector3 value, float maxSampleDistance) { return _agent.Warp(value, maxSampleDistance); }
    Quaternion Rotation() const { return _agent.Rotation(); }
    void SetRotation(Quaternion rotation);
    void SetSpeed(float speed) { _agent.Speed = speed; }
    /// A stopped agent keeps its path.
    void SetIsStopped(bool isStopped) { _agent.IsStopped = isStopped; }
    /// Whether others meet it on their way.
    void SetIsPresent(bool isPresent) { _agent.SetIsPresent(isPresent); }
    bool IsMoving() const { return _agent.HasPath() && !_agent.IsStopped; }

    /// The owner calls these two every frame. In a crowd the agent moves when the crowd does.
    void Advance(float seconds) { _agent.Advance(seconds); }
    void ResolveIfArrived();

private:
    std::optional<NavMeshDestinationException> StartPath(Vector3 target, float maxSampleDistance,
                                                         std::optional<float> reach);

    const nav::Mesh& _mesh;
    nav::Agent _agent;
    nav::Path _path;
    std::optional<Resolver<Unit, NavMeshDestinationException>> _walk;
};

/// A point on the ground, drawn evenly from those within a metre of `center`.
Vector3 RandomPointNear(Vector3 center, Random& random);

}  // namespace homeroom
