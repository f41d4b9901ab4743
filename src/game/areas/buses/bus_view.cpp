/*
 * Moves a bus's node, at once with Place or over time along a path. Both timed moves start from
 * where the node is now, so a bus never jumps to the start of a path, and both go through Drive,
 * which sets the easing and the optional callback.
 */
#include "game/areas/buses/bus_view.h"

#include "platform/tween/path.h"

namespace homeroom {
namespace {

constexpr float LookAhead = 0.035F;

rx::Disposable Drive(std::vector<Vector3> points, const BusView::Move& move, tween::PathFollower follow) {
    auto drive = tween::PathAtSpeed(std::move(points), move.Speed, std::move(follow), LookAhead);
    drive.SetEase(move.Ease).SetTiming(tween::Timing::FixedStep);
    if (move.OnComplete) drive.OnComplete(move.OnComplete);
    return drive.ToDisposable();
}

}  // namespace

void BusView::Place(const Spot& spot) const {
    _node.SetPosition(spot.Position);
    _node.SetRotation(spot.Rotation());
}

rx::Disposable BusView::MoveBusTo(Vector3 position, const Move& move) const {
    // The callback keeps its own copy of the node handle, so it doesn't depend on this view object
    // lasting as long as the move.
    return Drive({_node.Position(), position}, move,
                 [node = _node](const tween::PathPose& pose) { node.SetPosition(pose.Position); });
}

rx::Disposable BusView::MoveBusAlong(std::span<const Vector3> path, const Move& move) const {
    std::vector<Vector3> points{_node.Position()};
    points.insert(points.end(), path.begin(), path.end());
    return Drive(std::move(points), move, [node = _node](const tween::PathPose& pose) {
        node.SetPosition(pose.Position);
        // A zero heading gives no direction to face, so the bus keeps its last rotation.
        if (pose.Heading != Vector3(0)) node.SetRotation(scene::LookRotation(pose.Heading));
    });
}

}  // namespace homeroom
