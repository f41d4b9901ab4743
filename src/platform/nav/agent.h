#pragma once

#include "platform/nav/mesh.h"

namespace homeroom::nav {

/// Walks along paths at a steady speed and turns to face the way it goes. Agents pass through one another.
class Agent {
public:
    /// `mesh` must outlive the agent.
    explicit Agent(const Mesh& mesh) : _mesh(&mesh) {}

    /// Metres per second.
    float Speed = 1;
    /// Degrees per second.
    float AngularSpeed = 720;
    /// Holds the agent where it is and keeps its path.
    bool IsStopped = false;

    Vector3 Position() const { return _position; }
    /// Zero while the agent is stopped or has no path.
    Vector3 Velocity() const;

    /// About the vertical axis; at 0 the agent faces +Z, at 90 +X.
    float YawDegrees() const { return _yawDegrees; }
    void SetYawDegrees(float degrees) { _yawDegrees = degrees; }
    Quaternion Rotation() const;
    /// Turns at once.
    void LookAt(Vector3 point);

    /// Drops the path and moves to the nearest point of the mesh. False, and no change, if none is that near.
    bool Warp(Vector3 point, float maxDistance);

    /// The way from here to a point of the mesh, as `Mesh::CalculatePath` gives it.
    bool CalculatePath(Vector3 target, Path& path) const { return _mesh->CalculatePath(_position, target, path); }
    /// False, and no change, if the path is empty or does not start here.
    bool SetPath(const Path& path);
    void ResetPath() { _nextCorner = _corners.size(); }
    /// True until the agent stands on the last corner.
    bool HasPath() const { return _nextCorner < _corners.size(); }
    float RemainingDistance() const;

    /// Moves on. The owner calls this once a frame with the scaled delta time.
    void Advance(float seconds);

private:
    void TurnTowards(Vector3 direction, float maxDegrees);

    const Mesh* _mesh;
    Vector3 _position{};
    float _yawDegrees = 0;
    std::vector<Vector3> _corners;
    size_t _nextCorner = 0;
};

}  // namespace homeroom::nav
