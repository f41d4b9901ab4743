/*
 * Makes the leaves of one character's behaviour trees and joins some of them into ready-made
 * walks. The stored actor goes into every leaf except `CheckIfHasInteractionPoint`, which is given
 * only an area. The walks assemble their leaves with `BehaviourTreeBuilder` and return the root,
 * so a caller can place a whole walk in a larger tree as if it were a single leaf.
 */
#include "game/characters/behaviour/providers/character_node_provider.h"

#include "game/characters/behaviour/tree/behaviour_tree_builder.h"
#include "game/characters/character/character_model.h"
#include "platform/loop/loop.h"

namespace homeroom {

// The injected factory is given just the actor, the area and the sub-area, so anything else the
// node is built with stays out of this class.
NodePtr CharacterBehaviourNodeProvider::RequestRandomAreaPosition(AreaId area, SubAreaType subArea) const {
    return _randomPositionFactory.Create(_actor, area, subArea);
}

// Takes no destination, so an earlier leaf has to provide the actor's target. The walks below put
// `RequestRandomAreaPosition` in front of it for that reason.
NodePtr CharacterBehaviourNodeProvider::GoToCurrentTarget() const {
    return std::make_shared<GoToCurrentTargetNode>(_actor);
}

NodePtr CharacterBehaviourNodeProvider::SetCharacterInArea(AreaId area) const {
    return std::make_shared<SetCharacterInAreaNode>(_actor, area);
}

NodePtr CharacterBehaviourNodeProvider::SetCharacterState(CharacterState state) const {
    return std::make_shared<SetCharacterStateNode>(_actor, state);
}

NodePtr CharacterBehaviourNodeProvider::Despawn() const {
    return std::make_shared<DespawnNode>(_actor);
}

NodePtr CharacterBehaviourNodeProvider::CheckIfHasInteractionPoint(AreaId area) const {
    return std::make_shared<CheckIfHasInteractionPointNode>(_interactableAreas, area);
}

NodePtr CharacterBehaviourNodeProvider::RequestInteractionPoint(AreaId area, bool occupy) const {
    return _interactionPointFactory.Create(_actor, area, occupy);
}

NodePtr CharacterBehaviourNodeProvider::RequestCafeteriaInteractionPoint(CafeteriaInteractionPointType type) const {
    return _cafeteriaFactory.Create(_actor, type);
}

// Needs no area or point as an argument: the actor is all the leaf has to find what it should
// release.
NodePtr CharacterBehaviourNodeProvider::ReleaseInteractionPoint() const {
    return std::make_shared<ReleaseInteractionPointNode>(_actor);
}

NodePtr CharacterBehaviourNodeProvider::WaitInteraction() const {
    return std::make_shared<WaitInteractionNode>(_actor);
}

NodePtr CharacterBehaviourNodeProvider::EnterInQueue(AreaId area) const {
    return std::make_shared<EnterQueueNode>(_actor, _queues, area);
}

// Pass the same area as to `EnterInQueue`, since both leaves are given the pool of queues and an
// area rather than one particular queue.
NodePtr CharacterBehaviourNodeProvider::WaitInQueue(AreaId area) const {
    return std::make_shared<WaitInQueueNode>(_actor, _queues, area);
}

NodePtr CharacterBehaviourNodeProvider::TryRegisterForWC() const {
    return std::make_shared<RegisterForWCUseNode>(_actor, _wc);
}

NodePtr CharacterBehaviourNodeProvider::TryRegisterForCafeteriaFood() const {
    return std::make_shared<RegisterForCafeteriaFoodNode>(_actor, _cafeteria);
}

NodePtr CharacterBehaviourNodeProvider::SetCharacterIntention(AreaId area) const {
    return std::make_shared<SetCharacterIntentionNode>(_actor, area);
}

// The index is handed on as it is, with no range check at this point.
NodePtr CharacterBehaviourNodeProvider::SetCharacterIntentionBySchedule(size_t index) const {
    return std::make_shared<SetCharacterIntentionByScheduleNode>(_actor, index);
}

// The area is not an argument, so an earlier leaf of the same run has to store it.
// `BehaviourTreeModel::Start` resets the blackboard, so nothing stored in a previous run can be
// relied on.
NodePtr CharacterBehaviourNodeProvider::SetCharacterIntentionFromBlackboard() const {
    return std::make_shared<SetCharacterIntentionFromBlackboardNode>(_actor);
}

NodePtr CharacterBehaviourNodeProvider::SetCharacterOverrideIntention(AreaId area) const {
    return std::make_shared<SetCharacterOverrideIntentionNode>(_actor, area);
}

// Uses the same node as `SetCharacterOverrideIntention`; an empty optional in place of an area
// stands for having no override.
NodePtr CharacterBehaviourNodeProvider::RemoveCharacterOverrideIntention() const {
    return std::make_shared<SetCharacterOverrideIntentionNode>(_actor, std::nullopt);
}

// The list is taken by value and moved into the node, so the caller's own list need not stay
// alive.
NodePtr CharacterBehaviourNodeProvider::CheckIfCharacterIntentionIs(std::vector<AreaId> areas) const {
    return std::make_shared<CheckIfCharacterIntentionIsNode>(_actor, std::move(areas));
}

NodePtr CharacterBehaviourNodeProvider::WaitUntilCharacterIntentionChanges() const {
    return std::make_shared<WaitUntilCharacterIntentionChangesNode>(_actor);
}

NodePtr CharacterBehaviourNodeProvider::SetStudentSchedule() const {
    return std::make_shared<SetStudentScheduleNode>(_actor, _schedules);
}

NodePtr CharacterBehaviourNodeProvider::GetNextItemInScheduleFallible() const {
    return std::make_shared<GetNextItemInScheduleFallibleNode>(_actor);
}

NodePtr CharacterBehaviourNodeProvider::WaitForPeriodRelease() const {
    return std::make_shared<WaitForPeriodReleaseNode>(_actor);
}

NodePtr CharacterBehaviourNodeProvider::CheckIfStudentShouldTakeTheBus() const {
    return std::make_shared<CheckIfStudentIsABusPassengerNode>(_actor, _passengers);
}

NodePtr CharacterBehaviourNodeProvider::WaitUntilBusArrives() const {
    return std::make_shared<WaitUntilBusArrivesNode>(_actor, _passengers, _buses);
}

NodePtr CharacterBehaviourNodeProvider::RequestBoardBusPosition() const {
    return std::make_shared<RequestBoardingBusPositionNode>(_actor, _passengers, _locations);
}

// clang-format off
NodePtr CharacterBehaviourNodeProvider::GoToRandomPositionIn(AreaId area, SubAreaType subArea) const {
    // The order matters: the position is requested before the walk that relies on it, and the area
    // is set only after the walk. `Waiting` is set at both ends, so a character that gets through
    // the whole sequence is left in that state. The builder is a temporary, but `Build` returns a
    // shared pointer to the root, which keeps the tree alive after it.
    return BehaviourTreeBuilder(_ticker)
        .Sequence()
            .Do(SetCharacterState(CharacterState::Waiting))
            .Do(RequestRandomAreaPosition(area, subArea))
            .Do(GoToCurrentTarget())
            .Do(SetCharacterInArea(area))
            .Do(SetCharacterState(CharacterState::Waiting))
        .End()
        .Build();
}

// The same walk as `GoToRandomPositionIn` up to the arrival, with `Despawn` in place of the last
// state change. `Despawn` has to stay last, because a leaf after it would work on a character that
// has already been told to go. With no sub-area given, the request falls back to
// `SubAreaType::Default`.
NodePtr CharacterBehaviourNodeProvider::GoDespawnIn(AreaId area) const {
    return BehaviourTreeBuilder(_ticker)
        .Sequence()
            .Do(SetCharacterState(CharacterState::Waiting))
            .Do(RequestRandomAreaPosition(area))
            .Do(GoToCurrentTarget())
            .Do(SetCharacterInArea(area))
            .Do(Despawn())
        .End()
        .Build();
}
// clang-format on

NodePtr CharacterBehaviourNodeProvider::GoDespawnInDespawnLocations() const {
    // A draw of 50 or less picks `DespawnLocation2`, and 51 or more picks `DespawnLocation1`. The
    // draw is made while the tree is being built, not when it runs, so a fresh choice takes
    // another call.
    const bool takesSecond = _loop.SharedRandom().Next(1, 100) <= 50;
    return GoDespawnIn(takesSecond ? AreaGlossary::DespawnLocation2 : AreaGlossary::DespawnLocation1);
}

}  // namespace homeroom
