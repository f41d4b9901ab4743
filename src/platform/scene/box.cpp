/*
 * Works out how boxes grow, turn and meet rays, and builds rotations and matrices. An empty box
 * has Min above Max, so Transformed and Hit test for that before they calculate. LookRotation goes
 * through FromEuler and shares its turning order.
 */
#include "platform/scene/box.h"

namespace homeroom::scene {
namespace {

constexpr float Epsilon = 1e-6F;

}  // namespace

std::optional<Vector3> Ray::GroundPoint(float height) const {
    // A level ray has no single crossing. Otherwise the point may lie behind the origin, as the
    // distance can be negative.
    if (std::abs(Direction.y) < Epsilon) return std::nullopt;
    return At((height - Origin.y) / Direction.y);
}

std::array<Vector3, 8> Box::Corners() const {
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the sides: 5 is Max.x, Min.y, Max.z.
        corners[i] = {i & 1 ? Max.x : Min.x, i & 2 ? Max.y : Min.y, i & 4 ? Max.z : Min.z};
    }
    return corners;
}

void Box::Add(Vector3 point) {
    Add(Box{point, point});
}

void Box::Add(const Box& other) {
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
}

Box Box::Transformed(const Matrix& transform) const {
    if (IsEmpty()) return {};
    // Absolute axes add up the reach of every side: a cube of 2 with a yaw of 45 becomes 2.83
    // wide.
    const glm::mat3 reach(glm::abs(Vector3(transform[0])), glm::abs(Vector3(transform[1])),
                          glm::abs(Vector3(transform[2])));
    return Around(transform * glm::vec4(Center(), 1), reach * Size());
}

std::optional<float> Box::Hit(const Ray& ray) const {
    if (IsEmpty()) return std::nullopt;
    float entry = 0;
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(ray.Direction[axis]) < Epsilon) {
            if (ray.Origin[axis] < Min[axis] || ray.Origin[axis] > Max[axis]) return std::nullopt;
            continue;
        }
        const float toMin = (Min[axis] - ray.Origin[axis]) / ray.Direction[axis];
        const float toMax = (Max[axis] - ray.Origin[axis]) / ray.Direction[axis];
        // Straight down from height 5 onto a box from 0 to 2, the distances are 5 and 3, so entry
        // is 3 and exit 5.
        entry = std::max(entry, std::min(toMin, toMax));
        exit = std::min(exit, std::max(toMin, toMax));
    }
    // Entry starts at 0, so an origin inside gives 0 and a box behind gives nothing.
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vector3(0, 1, 0)) * glm::angleAxis(angles.x, Vector3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vector3(0, 0, 1));
}

Quaternion LookRotation(Vector3 direction) {
    // A positive pitch tips +Z downwards, hence the minus.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return FromEuler(glm::degrees(Vector3(pitch, std::atan2(direction.x, direction.z), 0)));
}

Matrix Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix matrix = glm::mat4_cast(rotation);
    for (int axis = 0; axis < 3; ++axis) {
        matrix[axis] *= scale[axis];
    }
    matrix[3] = glm::vec4(position, 1);
    return matrix;
}

}  // namespace homeroom::scene
