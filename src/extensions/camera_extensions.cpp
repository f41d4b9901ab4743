#include "extensions/camera_extensions.h"

namespace homeroom {
inline namespace CameraExtensions {

scene::Box OrthographicBounds(const scene::Camera& camera) {
    return scene::Box::Around(camera.Position(), Vector3(camera.Aspect(), 1, 0) * (2 * camera.OrthographicSize));
}

Vector3 GetClampedPositionInsideBounds(const scene::Camera& camera, const scene::Box& limit) {
    const Vector3 extents = OrthographicBounds(camera).Extents();
    Vector3 position = camera.Position();
    for (const int axis : {0, 1}) {
        const float lower = limit.Min[axis] + extents[axis];
        const float upper = limit.Max[axis] - extents[axis];
        // A view larger than the limit has the two the wrong way round, which std::clamp does not allow.
        position[axis] = position[axis] < lower ? lower : std::min(position[axis], upper);
    }
    return position;
}

}  // namespace CameraExtensions
}  // namespace homeroom
