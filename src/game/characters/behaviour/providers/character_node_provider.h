/*
 * Declares the factory for one character's leaves and walks, along with the services they draw on.
 * The services sit in a private base, so methods use them by their bare names. The methods are
 * const and the class keeps no record of the nodes it makes, so one provider can supply several
 * trees of the same actor.
 */
#pragma once

#include "game/areas/ids/area_type.h"
#include "game/characters/behaviour/nodes/bus_nodes.h"
#include "game/characters/behaviour/nodes/intention_nodes.h"
#include "game/characters/behaviour/nodes/interaction_nodes.h"
#include "game/characters/behaviour/nodes/movement_nodes.h"

namespace homeroom {

// Held only by reference here, so the full definition is needed just in the source file, where the
// random draw is made.
class Loop;

// The reference fields own nothing, so each of these services has to outlive the provider. A leaf
// that needs a further service gets it through a new field here.
struct CharacterBehaviourNodeProviderDeps {
    Loop& _loop;
    // Not used by a single leaf directly: the walks pass it to `BehaviourTreeBuilder`.
    IBehaviourTreeTicker& _ticker;
    const IClassSchedulePool& _schedules;
    IInteractableAreaModelPool& _interactableAreas;
    IQueuePool& _queues;
    IWcModel& _wc;
    ICafeteriaModel& _cafeteria;
    const IBusPassengers& _passengers;
    const IBusModelPool& _buses;
    const SpawnLocationView& _locations;
    // The types after the node are the arguments of `Create`, in that order, so they have to
    // change together with the call in the source file.
    di::Factory<RequestRandomAreaPositionNode, const Actor&, AreaId, SubAreaType> _randomPositionFactory;
    di::Factory<RequestInteractionPointNode, const Actor&, AreaId, bool> _interactionPointFactory;
    di::Factory<RequestCafeteriaInteractionPointNode, const Actor&, CafeteriaInteractionPointType> _cafeteriaFactory;
};

/// The leaves and the ready-made walks of one character. Every call makes a new one.
class CharacterBehaviourNodeProvider final : private CharacterBehaviourNodeProviderDeps {
public:
    using Deps = CharacterBehaviourNodeProviderDeps;
    CharacterBehaviourNodeProvider(Deps deps, const Actor& actor) : Deps(deps), _actor(actor) {}

    NodePtr RequestRandomAreaPosition(AreaId area, SubAreaType subArea = SubAreaType::Default) const;
    NodePtr GoToCurrentTarget() const;
    NodePtr SetCharacterInArea(AreaId area) const;
    NodePtr SetCharacterState(CharacterState state) const;
    NodePtr Despawn() const;

    NodePtr CheckIfHasInteractionPoint(AreaId area) const;
    NodePtr RequestInteractionPoint(AreaId area, bool occupy = true) const;
    NodePtr RequestCafeteriaInteractionPoint(CafeteriaInteractionPointType type) const;
    NodePtr ReleaseInteractionPoint() const;
    NodePtr WaitInteraction() const;
    NodePtr EnterInQueue(AreaId area) const;
    NodePtr WaitInQueue(AreaId area) const;
    NodePtr TryRegisterForWC() const;
    NodePtr TryRegisterForCafeteriaFood() const;

    NodePtr SetCharacterIntention(AreaId area) const;
    NodePtr SetCharacterIntentionBySchedule(size_t index) const;
    NodePtr SetCharacterIntentionFromBlackboard() const;
    NodePtr SetCharacterOverrideIntention(AreaId area) const;
    NodePtr RemoveCharacterOverrideIntention() const;
    NodePtr CheckIfCharacterIntentionIs(std::vector<AreaId> areas) const;
    NodePtr WaitUntilCharacterIntentionChanges() const;
    NodePtr SetStudentSchedule() const;
    NodePtr GetNextItemInScheduleFallible() const;
    NodePtr WaitForPeriodRelease() const;

    NodePtr CheckIfStudentShouldTakeTheBus() const;
    NodePtr WaitUntilBusArrives() const;
    NodePtr RequestBoardBusPosition() const;

    // Unlike `RequestRandomAreaPosition`, this walk has no default sub-area, so the caller has to
    // choose one.
    NodePtr GoToRandomPositionIn(AreaId area, SubAreaType subArea) const;
    NodePtr GoDespawnIn(AreaId area) const;
    /// Draws one of the two ways home now, for the life of the tree.
    NodePtr GoDespawnInDespawnLocations() const;

private:
    // Held by value, so the `Actor` object given to the constructor may be a temporary.
    Actor _actor;
};

}  // namespace homeroom
