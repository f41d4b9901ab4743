/*
 * Implements the state changes of a character that touch more than one value. The combined
 * intention and the timer's progress are derived by subscriptions tied to the disposer, and the
 * start of each day resets the rest. An interaction point is told by id who takes and who leaves
 * it.
 */
#include "game/characters/character/character_model.h"

#include "app/time/countdown_timer_factory.h"
#include "game/areas/interaction/interaction_point_model.h"
#include "game/characters/character/character_view_lifetime_repository.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "ui/widgets/progress_indicator.h"

namespace homeroom {

// Members are built in the order the class declares them, so both intentions must exist before the
// combined one, and the timer before its progress.
CharacterModel::CharacterModel(Deps deps, Guid id, IDisposer& disposer)
    : Deps(deps),
      _id(id),
      _combinedIntention(
          rx::CombineLatest(_override, _intention)
              .Select([](std::optional<AreaId> overriding, AreaId intention) { return overriding.value_or(intention); })
              .ToReadOnlyProperty(disposer)),
      _interactionTimer(_timerFactory.Create(disposer)),
      _timerProgress(GetProgressObservable(*_interactionTimer).ToReadOnlyProperty(disposer)) {
    _dailyCycleModel.StartDay().Subscribe([this] { Reset(); }).AddTo(disposer);
}

void CharacterModel::SetSchedule(std::shared_ptr<const IClassSchedule> schedule) {
    _schedule.SetValue(std::move(schedule));
}

void CharacterModel::SetDestination(std::optional<Vector3> destPosition, std::optional<float> maxSampleDistance,
                                    bool isSeat) {
    // Without a position the distance and the seat flag are dropped too, so every stop is the same
    // value.
    _destination.SetValue(destPosition ? NavigationDestination{destPosition, maxSampleDistance, isSeat}
                                       : NavigationDestination{});
}

void CharacterModel::SetDestinationRotation(std::optional<Quaternion> rotation) {
    // An empty blackboard slot is all zeros, which is no rotation at all.
    _destinationRotation = rotation == Quaternion(0, 0, 0, 0) ? std::nullopt : rotation;
}

void CharacterModel::Occupy(IInteractionPointModel& interactionPoint) {
    // Has to come first: once the new point is stored, this call would release that one instead of
    // the old.
    ReleaseInteractionPoint();
    _interactionItemId = interactionPoint.ItemId();
    _interactionPoint = &interactionPoint;
    interactionPoint.Occupy(_id);
}

void CharacterModel::ReleaseInteractionPoint() {
    _interactionItemId.reset();
    // The field is emptied before `Release` runs, so a call that comes back here finds nothing to
    // release twice.
    if (IInteractionPointModel* point = std::exchange(_interactionPoint, nullptr)) point->Release(_id);
}

void CharacterModel::Reset() {
    _visible.SetValue(true);
    _isWaitingInQueue = false;
    // The plain intention goes before the override. With intention A under override B, the
    // combined one then goes straight from B to none; the other way round it would pass through A.
    _intention.SetValue(AreaGlossary::None);
    _override.SetValue(std::nullopt);
    _area.SetValue(AreaGlossary::None);
    _state.SetValue(CharacterState::Idling);
    _destination.SetValue({});
    _speedPercentage.SetValue(0);
    _interactionItemId.reset();
}

void CharacterModel::Despawn() {
    _viewLifetimes.RemoveAndDispose(_id);
}

}  // namespace homeroom
