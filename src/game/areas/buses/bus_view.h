#pragma once

#include <functional>
#include <span>

#include "game/areas/level/ground_plan.h"
#include "platform/scene/node.h"
#include "platform/tween/ease.h"

namespace homeroom {

/// Drives the node of a bus's item. Disposing a move stops it where it is, without `onComplete`.
class BusView {
public:
    struct Move {
        /// Metres a second.
        float Speed = 0;
        tween::Ease Ease = tween::Ease::Linear;
        std::function<void()> OnComplete = nullptr;
    };

    explicit BusView(scene::Node node) : _node(std::move(node)) {}

    void Place(const Spot& spot) const;
    /// Straight there, without turning.
    [[nodiscard]] rx::Disposable MoveBusTo(Vector3 position, const Move& move) const;
    /// Through the points, facing the way it goes.
    [[nodiscard]] rx::Disposable MoveBusAlong(std::span<const Vector3> path, const Move& move) const;

private:
    scene::Node _node;
};

}  // namespace homeroom
