/*
 * Makes the leaves for staff trees, passing on the stored actor and the repositories or models
 * that each one consults.
 */
#include "game/characters/behaviour/providers/staff_node_provider.h"

namespace homeroom {

NodePtr StaffBehaviourNodeProvider::StoreAssignedAreaAsNextIntention() const {
    return std::make_shared<StoreAssignedAreaAsNextIntentionNode>(_actor, _teachers, _areas);
}

// Built without the actor, so the check concerns the area and not who is asking.
NodePtr StaffBehaviourNodeProvider::CheckIfAreaUnlocked(AreaId area) const {
    return std::make_shared<CheckIfAreaUnlockedConditionalNode>(_constructions, _tutorials, area);
}

NodePtr StaffBehaviourNodeProvider::RequestTrashToClean() const {
    return std::make_shared<RequestTrashToCleanNode>(_actor, _trash);
}

// Receives no trash model, only the actor, so `RequestTrashToClean` has to come first and leave
// the assignment there.
NodePtr StaffBehaviourNodeProvider::CleanAssignedTrash() const {
    return std::make_shared<CleanAssignedTrashNode>(_actor);
}

}  // namespace homeroom
