#pragma once

#include "platform/nav/crowd.h"

class dtCrowd;

namespace homeroom::nav {

namespace internal {
struct DetourMesh;
}

/// The crowd's agents, by their number in it. Agents share it with their crowd, so either may go first.
class Crowd::Members {
public:
    explicit Members(const internal::DetourMesh& mesh);
    Members(const Members&) = delete;
    Members& operator=(const Members&) = delete;
    ~Members();

    /// A number, or -1 if the crowd is full or the point is not on the mesh.
    int Join(Vector3 point);
    void Leave(int member);
    /// Heads that way, keeping clear of the others, until it is told otherwise.
    void Walk(int member, Vector3 velocity);
    /// Stands still, unless pushed.
    void Halt(int member);
    Vector3 Position(int member) const;
    Vector3 Velocity(int member) const;

    void Advance(float seconds);
    int Count() const;

private:
    float _floorHeight;
    dtCrowd* _crowd;
};

}  // namespace homeroom::nav
