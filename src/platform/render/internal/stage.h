#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/render/internal/animator.h"
#include "platform/render/internal/projection.h"
#include "platform/scene/world.h"

namespace homeroom::render {

/// Watches a world from frame to frame, and sorts it into still scenery, whose picture is kept, and what must be drawn
/// afresh.
class Stage {
public:
    /// Returns the boxes in which the scenery has changed.
    std::vector<scene::Box> Update(const scene::World& world);
    bool IsEmpty() const { return _inOrder.empty() && _particles.empty(); }

    // These give parts placed in the world, of the nodes that reach into a region. They last until the next call.
    std::span<scene::Part> Scenery(const Projection& projection, const Region& region);
    /// With those whose shadow may reach into it.
    std::span<scene::Part> Moving(const Projection& projection, const Region& region);

private:
    struct Actor {
        scene::Drawable Drawable;
        scene::Box Bounds;
        uint64_t SeenOn = 0;
        uint64_t ChangedOn = 0;
        uint64_t MovingUntil = 0;
        bool IsScenery = false;
        bool HasGlass = false;
        std::optional<render::Animator> Animator;
    };

    void Track(const scene::Drawable& drawable, double time, std::vector<scene::Box>& changes);

    uint64_t _frame = 0;
    Vector3 _towardsViewer{0};
    std::unordered_map<uint64_t, Actor> _actors;
    std::vector<const Actor*> _inOrder;
    std::vector<scene::Part> _particles;
    std::vector<scene::Part> _parts;
};

/// The box together with the ground that its shadow falls on.
scene::Box WithShadow(const scene::Box& box);

}  // namespace homeroom::render
