#pragma once

#include <memory>

#include "platform/nav/mesh.h"

namespace homeroom::nav {

/// Keeps the agents that share it apart: each steers round the others, and whoever walks into someone pushes them
/// aside. Its agents move only when it advances.
class Crowd {
public:
    /// How much room an agent takes. Two are apart once they are twice this apart.
    static constexpr float AgentRadius = 0.2F;
    /// Agents beyond this many walk on their own, through the others.
    static constexpr int Capacity = 256;

    /// `mesh` must outlive the crowd and its agents.
    explicit Crowd(const Mesh& mesh);
    Crowd(Crowd&&) noexcept;
    Crowd& operator=(Crowd&&) noexcept;
    ~Crowd();

    /// Moves every agent by the velocity that it asked for in its last `Agent::Advance`, turned aside where it would
    /// meet another. The owner calls this once a frame, after the agents, with the same scaled delta time.
    void Advance(float seconds);
    int Count() const;

private:
    friend class Agent;
    class Members;
    std::shared_ptr<Members> _members;
};

}  // namespace homeroom::nav
