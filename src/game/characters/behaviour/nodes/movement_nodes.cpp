/*
 * Chooses places inside areas and walks characters to them. A request node stores a target on the
 * blackboard, and the walking node consumes it, sets destination and facing, and succeeds on
 * arrival. PlaceChooser keeps one running counter for everyone who shares it, which spreads
 * successive requests over an area's rectangles. Students are steered by their schedule and the
 * time of day towards the area they visit next.
 */
#include "game/characters/behaviour/nodes/movement_nodes.h"

#include "core/logging/guard.h"
#include "core/logging/logger.h"
#include "game/areas/interaction/interaction_point_model.h"
#include "game/areas/views/school_areas_view.h"
#include "game/characters/behaviour/nodes/character_blackboard.h"
#include "game/characters/character/character_model.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/schedules/class_schedule.h"
#include "game/school_day/schedules/class_schedule_pool.h"

namespace homeroom {
namespace {

/// How far from its target a walk may end, in metres.
constexpr float TargetSamplingDistance = 0.4F;
constexpr double FullTurn = 360;

}  // namespace

void GoToCurrentTargetNode::OnExecute() {
    const bool sits = _blackboard.InteractionPointAnimation.Consume() == InteractionPointAnimationType::Seating;
    // The character has to be out of its seat before it gets a destination. The seated state comes
    // back on arrival if the target is a seat.
    _character.SetCharacterSeatedState(false);
    _character.SetDestination(_blackboard.CurrentTarget.Consume(), TargetSamplingDistance, sits);
    _character.SetDestinationRotation(_blackboard.CurrentTargetRotation.Consume());
    _character.SetState(CharacterState::Walking);

    SucceedOn(_character.DestinationReached().Do([this, sits] {
        _character.SetCharacterSeatedState(sits);
        if (!sits) _character.TriggerBecomeBored();
    }));
}

// Clears both values so that an interrupted walk does not carry on after the tree has moved to
// another branch.
void GoToCurrentTargetNode::OnStop() {
    _character.SetDestination(std::nullopt);
    _character.SetDestinationRotation(std::nullopt);
}

// Empty when the character has no schedule or nothing follows this area at the current time.
// Callers then choose without regard to a side.
std::optional<float> PlaceChooser::NextAreaX(Guid characterId, AreaId area) const {
    const auto schedule = _schedules.ScheduleByStudent(characterId);
    if (!schedule) return std::nullopt;
    const auto next = schedule->NextAreaAfterGivenAreaAndTime(area, _gameTime.CurrentTime().Value().TimeOfDay());
    if (!next) return std::nullopt;
    return _areasView.GetAreaView(*next).Position().x;
}

// Rectangles on the side of the next area come first, and all rectangles of the sub-area type are
// the fallback. An exception in either lookup leaves the list empty.
std::optional<AreaBounds> PlaceChooser::NextBounds(Guid characterId, AreaId area, SubAreaType subArea) {
    std::vector<AreaBounds> areaBounds;
    try {
        if (const auto x = NextAreaX(characterId, area)) {
            areaBounds = _areasView.AreaBoundsForPositionXAndSubAreaType(area, *x, subArea);
        }
        if (areaBounds.empty()) areaBounds = _areasView.AreaBoundsForSubAreaType(area, subArea);
    } catch (const Exception& failure) {
        // A place that the level lacks must not break the tree: the character stays on its way instead.
        _logger.Error("AreaBounds null reference for AreaId({0}), SubAreaType({1}), CharacterId({2}): {3}", area,
                      subArea, characterId, failure.what());
    }
    // The empty case must leave here, since the remainder below would divide by zero. With three
    // rectangles, counter values 3, 4 and 5 pick indexes 0, 1 and 2.
    if (!Guard::IsFalse(areaBounds.empty(), "areaBounds.Length > 0: ", area)) return std::nullopt;
    return areaBounds[_counter++ % areaBounds.size()];
}

RequestRandomAreaPositionNode::RequestRandomAreaPositionNode(Deps deps, const Actor& actor, AreaId area,
                                                             SubAreaType subArea)
    : CharacterNode(actor),
      Deps(deps),
      _area(area),
      _subArea(subArea),
      _random(std::hash<Guid>()(actor.Character.EntityId())) {}

// The rectangle is picked on start and the point on execution, so repeated executions wander
// within one rectangle.
void RequestRandomAreaPositionNode::OnStart() {
    _areaBounds = _placeChooser.NextBounds(_character.EntityId(), _area, _subArea);
}

void RequestRandomAreaPositionNode::OnExecute() {
    if (Guard::IsTrue(_areaBounds.has_value(), "_areaBounds.IsNullOrDestroyed()")) {
        _blackboard.CurrentTarget.Store(_areaBounds->GetRandomPoint(_random));
        _blackboard.CurrentTargetRotation.Store(glm::angleAxis(glm::radians(ChooseYaw()), Vector3(0, 1, 0)));
    } else {
        // Without a rectangle the present destination becomes the target again, or the origin if
        // there is none. No rotation is stored in this case.
        _blackboard.CurrentTarget.Store(_character.CurrentDestination().Value().Destination.value_or(Vector3(0)));
    }
    Succeed();
}

// Membership is tested before ById is called. Every slot except the lunch break counts as teaching
// for a teacher with an assigned area.
bool RequestRandomAreaPositionNode::IsTeaching() const {
    const Guid id = _character.EntityId();
    return _teachers.Contains(id) && _teachers.ById(id).AssignedArea().Value() != AreaGlossary::None &&
           _schedules.GlobalCurrentScheduleSlot().Value() != ScheduleSlot::LunchBreak;
}

// Teachers at work face the way the area's layout sets. Others get a random angle in whole
// degrees: a draw of 0.26 gives 93.6, rounded to 94.
float RequestRandomAreaPositionNode::ChooseYaw() {
    if (IsTeaching()) return _areasView.GetAreaView(_area).Layout().TeachingYaw;
    return static_cast<float>(std::nearbyint(_random.NextDouble() * FullTurn));
}

void SetCharacterInAreaNode::OnExecute() {
    _character.SetInArea(_area);
    Succeed();
}

void DespawnNode::OnExecute() {
    _character.Despawn();
    Succeed();
}

}  // namespace homeroom
