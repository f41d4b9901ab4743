/*
 * Finds the world nodes that a tap can reach by trying points on each one, then numbers those that
 * share a name.
 */
#include "playtest/targets.h"

#include <fmt/core.h>

#include "platform/scene/world.h"
#include "platform/widgets/stage.h"

namespace homeroom::playtest {
namespace {

// The centre comes first, so it is the point of choice. At most 25 points are tried for a node.
constexpr std::array ProbeShares{0.5F, 0.3F, 0.7F, 0.1F, 0.9F};

std::optional<Target> Reach(const scene::Node& node, const scene::World& world, const widgets::Stage& stage) {
    const Rect bounds = world.Camera().WorldToScreen(node.TapBounds());
    const Vector2 corner = glm::max(Vector2(bounds.X, bounds.Y), Vector2(0));
    // Cuts the bounds to the viewport. A node at x = -20 that is 100 wide gets corner 0 and size
    // 80, so its first probe is at x = 40.
    const Vector2 size =
        glm::min(Vector2(bounds.X + bounds.Width, bounds.Y + bounds.Height), world.Camera().Viewport) - corner;
    if (size.x < 1 || size.y < 1) return std::nullopt;
    for (const float down : ProbeShares) {
        for (const float across : ProbeShares) {
            const Vector2 point = corner + size * Vector2(across, down);
            if (stage.TakesPointerAt(point) || world.Pick(point) != node) continue;
            return Target{.Name = node.Name(), .Bounds = {corner.x, corner.y, size.x, size.y}, .Point = point};
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Target> WorldTargets(const scene::World& world, const widgets::Stage& stage,
                                 std::optional<std::string_view> only) {
    std::vector<Target> targets;
    std::map<std::string, int> totals;
    for (const scene::Node& node : world.TapTargets()) {
        if (only && node.Name() != *only) continue;
        // Only reachable nodes are counted, so a covered one takes no number.
        if (auto target = Reach(node, world, stage)) ++totals[targets.emplace_back(*target).Name];
    }
    std::map<std::string, int> seen;
    for (Target& target : targets) {
        // The index is looked up before the suffix is appended, so both maps are keyed by the bare
        // name.
        if (totals[target.Name] > 1) target.Name += fmt::format("[{}]", seen[target.Name]++);
    }
    return targets;
}

}  // namespace homeroom::playtest
