#pragma once

#include <optional>
#include <vector>

#include "platform/math/geometry.h"

namespace homeroom {

/// The line along which students queue, in the world.
struct CharacterQueueView {
    /// From the front slot to the place where students join.
    std::vector<Vector3> Corners;
    float SlotDistance = 0.2F;
    /// Where students go once they are let through, if that is the same for all.
    std::optional<Vector3> PostQueueTarget;

    Vector3 GetQueueEntryPoint() const { return Corners.back(); }
    /// Slots beyond either end of the line lie on that end.
    Vector3 GetPositionInQueue(int index) const;
};

}  // namespace homeroom
