/*
 * Turns a list of points into a tween that reports poses along the straight segments between them.
 * `Path` and `PathAtSpeed` build a `Polyline`, which measures the points once, and `Follow` moves
 * it into the callback given to `Animate`. On each update the eased share becomes a distance, the
 * distance a segment, and the segment a pose for the follower.
 */
#include "platform/tween/path.h"

#include <algorithm>

#include "platform/base/errors.h"

namespace homeroom::tween {
namespace {

class Polyline {
public:
    explicit Polyline(std::vector<Vector3> points) : _points(std::move(points)) {
        if (_points.empty()) throw ArgumentException("A path needs at least one point");
        for (size_t i = 1; i < _points.size(); ++i) {
            // `Length()` is the sum so far, so points at x = 0, 3, 3, 7 give 0, 3, 3, 7.
            _distances.push_back(Length() + glm::distance(_points[i - 1], _points[i]));
        }
    }

    float Length() const { return _distances.back(); }

    PathPose PoseAt(float share, float lookAhead) const {
        PathPose pose = PoseAt(share);
        const Vector3 ahead = PoseAt(share + lookAhead).Position - pose.Position;
        // At the end both shares clamp to 1 and the poses coincide. That difference has no
        // direction, so the segment's own heading stays.
        if (glm::length(ahead) > MinLookDistance) pose.Heading = glm::normalize(ahead);
        return pose;
    }

private:
    static constexpr float MinLookDistance = 0.01F;

    PathPose PoseAt(float share) const {
        if (Length() == 0) return {.Position = _points.back()};
        const float distance = std::clamp(share, 0.0F, 1.0F) * Length();
        // Both searches skip repeated points, so the segment has a length.
        const auto end = distance < Length() ? std::ranges::upper_bound(_distances, distance)
                                             : std::ranges::lower_bound(_distances, distance);
        // With sums 0, 3, 3, 7 a distance of 3 finds index 3, the segment from point 2 to 3. The
        // full 7 also finds 3, where `upper_bound` would give the end iterator.
        const auto to = static_cast<size_t>(end - _distances.begin());
        const size_t from = to - 1;
        const float along = (distance - _distances[from]) / (_distances[to] - _distances[from]);
        return {Interpolate(_points[from], _points[to], along), glm::normalize(_points[to] - _points[from]), from};
    }

    std::vector<Vector3> _points;
    /// From the start to each point.
    std::vector<float> _distances{0};
};

Tween Follow(Polyline line, float seconds, PathFollower follow, float lookAhead) {
    return Animate(seconds, [line = std::move(line), follow = std::move(follow), lookAhead](float share) {
        follow(line.PoseAt(share, lookAhead));
    });
}

}  // namespace

Tween Path(std::vector<Vector3> points, float seconds, PathFollower follow, float lookAhead) {
    return Follow(Polyline(std::move(points)), seconds, std::move(follow), lookAhead);
}

Tween PathAtSpeed(std::vector<Vector3> points, float speed, PathFollower follow, float lookAhead) {
    if (speed <= 0) throw ArgumentOutOfRangeException("speed");
    Polyline line(std::move(points));
    // Must be read before `line` is moved from.
    const float seconds = line.Length() / speed;
    return Follow(std::move(line), seconds, std::move(follow), lookAhead);
}

}  // namespace homeroom::tween
