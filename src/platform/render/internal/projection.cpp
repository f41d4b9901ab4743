/*
 * Maps the world to a sheet of pixels with depth, and finds which whole pixels a box or another
 * view's region covers.
 */
#include "platform/render/internal/projection.h"

#include <glm/gtc/matrix_transform.hpp>

namespace homeroom::render {
namespace {

// Rounds outwards to whole pixels: 2.3 to 5.0 becomes 2 to 6, with 6 just outside.
Region Around(const scene::Box& box) {
    if (box.IsEmpty()) return {};
    return {glm::floor(Vector2(box.Min)), glm::floor(Vector2(box.Max)) + 1.0F};
}

}  // namespace

// Depth is 0.5 - 0.5 * z / reach, so z = reach gives 0, nearest the viewer, and z = -reach gives
// 1.
Projection::Projection(Quaternion rotation, float pixelsPerMetre, float reach)
    : _pixelsPerMetre(pixelsPerMetre),
      _toSheet(scene::Compose({0, 0, 0.5F}, {1, 0, 0, 0}, {pixelsPerMetre, pixelsPerMetre, -0.5F / reach}) *
               glm::mat4_cast(glm::conjugate(rotation))) {}

scene::Matrix Projection::ToClip(const Region& region) const {
    return glm::ortho<float>(region.Min.x, region.Max.x, region.Min.y, region.Max.y, 0, -1) * _toSheet;
}

Region Projection::Cover(const scene::Box& box, const scene::Matrix& toWorld) const {
    return Around(box.Transformed(_toSheet * toWorld));
}

Region Projection::CoverOn(const Projection& other, const Region& region, float lowest, float highest) const {
    const scene::Matrix toWorld = glm::inverse(_toSheet);
    const scene::Box slab{Vector3(region.Min, lowest), Vector3(region.Max, highest)};
    scene::Box covered;
    for (const Vector3 corner : slab.Corners()) {
        // Each corner's Z is a height in the world, not a depth, so its pixel is followed along
        // the line of sight to that height.
        const scene::Ray sight{toWorld * glm::vec4(corner.x, corner.y, 0.5F, 1), glm::normalize(Vector3(toWorld[2]))};
        covered.Add(Vector3(other._toSheet * glm::vec4(sight.GroundPoint(corner.z).value_or(sight.Origin), 1)));
    }
    return Around(covered);
}

}  // namespace homeroom::render
