/*
 * Finds a slot's place by walking the line's corners from the front: slot 15 at spacing 0.2 lies 3
 * along, or 1 past a first stretch of 2.
 */
#include "game/characters/queues/character_queue_view.h"

namespace homeroom {

Vector3 CharacterQueueView::GetPositionInQueue(int index) const {
    float distance = static_cast<float>(index) * SlotDistance;
    // From here on the distance stays above zero, so the division below never meets a zero length.
    if (distance <= 0) return Corners.front();
    for (size_t next = 1; next < Corners.size(); ++next) {
        const float length = glm::distance(Corners[next - 1], Corners[next]);
        if (distance <= length) return glm::mix(Corners[next - 1], Corners[next], distance / length);
        distance -= length;
    }
    return Corners.back();
}

}  // namespace homeroom
