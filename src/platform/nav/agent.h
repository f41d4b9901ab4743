#pragma once

#include "platform/nav/crowd.h"

namespace homeroom::nav {

/// Walks along paths at a steady speed and turns to face the way it goes. Agents on their own pass through one
/// another; those of a crowd keep apart.
class Agent {
public:
    /// `mesh` must outlive the agent.
    explicit Agent(const Mesh& mesh) : _mesh(&mesh) {}
    /// Joins the crowd at its first `Warp`. It then moves only when the crowd advances, and may be pushed aside.
    Agent(const Mesh& mesh, const Crowd& crowd) : _mesh(&mesh), _crowd(crowd._members) {}
    Agent(const Agent&) = delete;
    Agent& operator=(const Agent&) = delete;
    ~Agent();

    /// How near its last corner a walk in a crowd ends when others stand there, unless `SetPath` is given less.
    static constexpr float CrowdedReach = 5 * Crowd::AgentRadius;

    /// Metres per second.
    float Speed = 1;
    /// Degrees per second.
    float AngularSpeed = 720;
    /// Holds the agent where it is and keeps its path.
    bool IsStopped = false;

    Vector3 Position() const;
    /// Zero while the agent is stopped or has no path.
    Vector3 Velocity() const;

    /// About the vertical axis; at 0 the agent faces +Z, at 90 +X.
    float YawDegrees() const { return _yawDegrees; }
    void SetYawDegrees(float degrees) { _yawDegrees = degrees; }
    Quaternion Rotation() const;
    /// Turns at once.
    void LookAt(Vector3 point);

    /// An absent agent leaves its crowd, where others would meet it unseen, until it is present again.
    void SetIsPresent(bool isPresent);

    /// Drops the path and moves to the nearest point of the mesh. False, and no change, if none is that near.
    bool Warp(Vector3 point, float maxDistance);

    /// The way from here to a point of the mesh, as `Mesh::CalculatePath` gives it.
    bool CalculatePath(Vector3 target, Path& path) const { return _mesh->CalculatePath(Position(), target, path); }
    /// False, and no change, if the path is empty or does not start here. In a crowd, held up by others near its end,
    /// it settles within `crowdedReach` of the last corner.
    bool SetPath(const Path& path, float crowdedReach = CrowdedReach);
    void ResetPath() { _nextCorner = _corners.size(); }
    /// True until the agent stands on the last corner.
    bool HasPath() const { return _nextCorner < _corners.size(); }
    float RemainingDistance() const;

    /// Moves on, or in a crowd says where it heads. The owner calls this once a frame with the scaled delta time.
    void Advance(float seconds);

private:
    bool IsInCrowd() const { return _member >= 0; }
    void Join(Vector3 point);
    void Steer(float seconds);
    void Walk(float seconds);
    /// Walks on its own for a while, through whoever blocks the way.
    void SlipThrough();
    void Arrive(bool isOnTheSpot);
    void TurnTowards(Vector3 direction, float maxDegrees);

    const Mesh* _mesh;
    std::shared_ptr<Crowd::Members> _crowd;
    int _member = -1;
    bool _isPresent = true;
    /// In a crowd: how near it has come to its next corner, and how many seconds ago.
    float _closest = 0;
    float _stalledSeconds = 0;
    float _crowdedReach = CrowdedReach;
    /// While it slips through a crowd that holds it up.
    float _slipSeconds = 0;
    Vector3 _position{};
    float _yawDegrees = 0;
    std::vector<Vector3> _corners;
    size_t _nextCorner = 0;
};

}  // namespace homeroom::nav
