/*
 * Defines the state that a character's trees, areas, controller and indicators share. Writers set
 * values through the interface, and readers follow read-only properties, so neither side has to
 * know the other. Lasting state sits in properties, while moments such as an arrival pass through
 * subjects. A model is found by its id and can outlive the view that shows it.
 */
#pragma once

#include <memory>
#include <optional>

#include "game/areas/ids/area_item_id.h"
#include "platform/base/enum_names.h"
#include "platform/base/guid.h"
#include "platform/math/geometry.h"
#include "platform/rx/property.h"
#include "repositories/repository.h"

namespace homeroom {

class ICharacterViewLifetimeRepository;
class IClassSchedule;
class IDailyCycleModel;
class IInteractionPointModel;
class ISyncedCountdownTimer;
template <class Provider>
class ISyncedCountdownTimerFactory;
class ScaledVirtualTimeProvider;

enum class CharacterState { Idling = 0, Walking = 1, CanBeManaged = 2, Waiting = 3, Seated = 4 };
// The names are listed by hand, so a new state has to be added here as well. The probe reports
// states by these names.
ENUM_NAMES(CharacterState, Idling, Walking, CanBeManaged, Waiting, Seated);

struct NavigationDestination {
    // Empty means there is nowhere to go, and the controller clears the agent's destination.
    std::optional<Vector3> Destination;
    /// How far from the destination the walk may end.
    std::optional<float> MaxSamplingDistance;
    /// Whether the character sits down there, where it is drawn on the seat only if the walk ended near enough.
    bool IsSeat = false;

    // Covers all the fields, so the same point with another seat flag is a different destination.
    bool operator==(const NavigationDestination&) const = default;
};

/// What a student, teacher, cook or janitor intends and does. Trees and areas write it; a controller acts it out.
class ICharacterModel {
public:
    virtual ~ICharacterModel() = default;

    // The same id keys the model's repository and the view's lifetime, and names the occupant to
    // an interaction point.
    virtual Guid EntityId() const = 0;
    // The view of an invisible character also leaves the crowd, and the probe does not report it.
    virtual rx::ReadOnlyProperty<bool> Visible() const = 0;
    /// Where the character stands; empty while it is not in the world. Only its controller sets this.
    virtual const std::optional<Vector3>& Position() const = 0;
    // An empty value takes the character out of the world as far as readers can tell; the
    // controller passes one when its scope ends.
    virtual void SetPosition(std::optional<Vector3> position) = 0;
    /// From 0, the least speed of the character's kind, to 1.
    virtual rx::ReadOnlyProperty<float> SpeedPercentage() const = 0;
    // Separate from `CharacterState::Seated`: setting either leaves the other as it is.
    virtual rx::ReadOnlyProperty<bool> IsSeated() const = 0;
    virtual void SetCharacterSeatedState(bool isSeated) = 0;
    virtual void SetWaitingInQueue(bool isWaiting) = 0;
    virtual rx::ReadOnlyProperty<CharacterState> CurrentState() const = 0;
    virtual void SetState(CharacterState state) = 0;
    // The controller combines this with the class period to decide whether the character is shown
    // working.
    virtual rx::ReadOnlyProperty<AreaId> CurrentArea() const = 0;
    virtual void SetInArea(AreaId area) = 0;
    /// Null for staff, and for a student before the first day.
    virtual rx::ReadOnlyProperty<std::shared_ptr<const IClassSchedule>> CurrentSchedule() const = 0;
    virtual void SetSchedule(std::shared_ptr<const IClassSchedule> schedule) = 0;

    // Not affected by an override: with intention A and override B this stays A, while the
    // combined intention is B.
    virtual rx::ReadOnlyProperty<AreaId> CurrentIntention() const = 0;
    virtual void SetIntention(AreaId area) = 0;
    virtual rx::ReadOnlyProperty<std::optional<AreaId>> CurrentOverridingIntention() const = 0;
    // An empty value lifts the override and lets the plain intention through again.
    // `AreaGlossary::None` is a value like any other and still overrides.
    virtual void SetOverrideIntention(std::optional<AreaId> area) = 0;
    /// The overriding intention while there is one. Each change restarts the character's tree.
    virtual rx::ReadOnlyProperty<AreaId> CurrentCombinedIntention() const = 0;

    virtual rx::ReadOnlyProperty<NavigationDestination> CurrentDestination() const = 0;
    /// Without a position the character stops.
    virtual void SetDestination(std::optional<Vector3> destPosition, std::optional<float> maxSampleDistance = {},
                                bool isSeat = false) = 0;
    /// The way to face on arrival.
    virtual std::optional<Quaternion> CurrentDestinationRotation() const = 0;
    // Kept apart from the destination, so setting one leaves the other in place. The controller
    // reads the rotation at the moment of arrival.
    virtual void SetDestinationRotation(std::optional<Quaternion> rotation) = 0;
    // Carries no point, and after retries the character may stand near the requested one, not on
    // it.
    virtual rx::Observable<> DestinationReached() const = 0;
    virtual void TriggerDestinationReached() = 0;

    /// Null while the character holds none.
    virtual IInteractionPointModel* CurrentInteractionPoint() const = 0;
    virtual std::optional<AreaItemId> CurrentInteractionItemId() const = 0;
    /// Releases the point held before.
    virtual void Occupy(IInteractionPointModel& interactionPoint) = 0;
    // May be called when no point is held.
    virtual void ReleaseInteractionPoint() = 0;
    /// Counts on scaled time.
    virtual ISyncedCountdownTimer& InteractionTimer() const = 0;
    /// Empty while the interaction timer is not running.
    virtual rx::ReadOnlyProperty<std::optional<float>> TimerProgress() const = 0;

    // This and the observables below are events without a stored value: a subscriber hears only
    // what is triggered after it subscribes.
    virtual rx::Observable<> ReleaseFromPeriod() const = 0;
    virtual void TriggerReleasedFromPeriod() = 0;
    virtual rx::Observable<AreaId> OnAreaIndicatorTriggered() const = 0;
    virtual void TriggerAreaIndicator(AreaId area) = 0;
    virtual rx::Observable<> OnTrashIndicatorTriggered() const = 0;
    virtual void TriggerTrashIndicator() = 0;
    virtual rx::Observable<> OnAnimationTriggerBecomeBored() const = 0;
    virtual void TriggerBecomeBored() = 0;

    /// Runs at every day's start. The schedule, the seated state and the interaction point stay.
    virtual void Reset() = 0;
    /// Takes the character's view out of the world. The model stays.
    virtual void Despawn() = 0;
};

// Hands out models by character id as `ICharacterModel`, which keeps callers off the concrete
// class.
class ICharacterModelRepository : public IManagedRepository<Guid, ICharacterModel> {};

// References to services that the model does not own and that have to outlive it.
struct CharacterModelDeps {
    IDailyCycleModel& _dailyCycleModel;
    ICharacterViewLifetimeRepository& _viewLifetimes;
    ISyncedCountdownTimerFactory<ScaledVirtualTimeProvider>& _timerFactory;
};

// The dependencies are a base class, so they are ready before any member is built. The initializer
// of the interaction timer relies on this when it uses the timer factory.
class CharacterModel final : public ICharacterModel, private CharacterModelDeps {
public:
    using Deps = CharacterModelDeps;
    CharacterModel(Deps deps, Guid id, IDisposer& disposer);

    Guid EntityId() const override { return _id; }
    rx::ReadOnlyProperty<bool> Visible() const override { return _visible; }
    const std::optional<Vector3>& Position() const override { return _position; }
    // Stores the value without notifying anybody, so whoever follows the position has to ask
    // again.
    void SetPosition(std::optional<Vector3> position) override { _position = position; }
    rx::ReadOnlyProperty<float> SpeedPercentage() const override { return _speedPercentage; }
    rx::ReadOnlyProperty<bool> IsSeated() const override { return _isSeated; }
    void SetCharacterSeatedState(bool isSeated) override { _isSeated.SetValue(isSeated); }
    void SetWaitingInQueue(bool isWaiting) override { _isWaitingInQueue = isWaiting; }
    rx::ReadOnlyProperty<CharacterState> CurrentState() const override { return _state; }
    void SetState(CharacterState state) override { _state.SetValue(state); }
    rx::ReadOnlyProperty<AreaId> CurrentArea() const override { return _area; }
    void SetInArea(AreaId area) override { _area.SetValue(area); }
    rx::ReadOnlyProperty<std::shared_ptr<const IClassSchedule>> CurrentSchedule() const override { return _schedule; }
    void SetSchedule(std::shared_ptr<const IClassSchedule> schedule) override;

    rx::ReadOnlyProperty<AreaId> CurrentIntention() const override { return _intention; }
    void SetIntention(AreaId area) override { _intention.SetValue(area); }
    rx::ReadOnlyProperty<std::optional<AreaId>> CurrentOverridingIntention() const override { return _override; }
    void SetOverrideIntention(std::optional<AreaId> area) override { _override.SetValue(area); }
    rx::ReadOnlyProperty<AreaId> CurrentCombinedIntention() const override { return _combinedIntention; }

    rx::ReadOnlyProperty<NavigationDestination> CurrentDestination() const override { return _destination; }
    // An empty `maxSampleDistance` is stored as empty, and the controller then falls back on its
    // default of 1.
    void SetDestination(std::optional<Vector3> destPosition, std::optional<float> maxSampleDistance,
                        bool isSeat) override;
    std::optional<Quaternion> CurrentDestinationRotation() const override { return _destinationRotation; }
    void SetDestinationRotation(std::optional<Quaternion> rotation) override;
    rx::Observable<> DestinationReached() const override { return _destinationReached; }
    // Subscribers are called from within this, so what they need to read must be set beforehand.
    void TriggerDestinationReached() override { _destinationReached.OnNext(); }

    IInteractionPointModel* CurrentInteractionPoint() const override { return _interactionPoint; }
    std::optional<AreaItemId> CurrentInteractionItemId() const override { return _interactionItemId; }
    void Occupy(IInteractionPointModel& interactionPoint) override;
    void ReleaseInteractionPoint() override;
    // Being const covers only the model: callers can still change the timer through the reference.
    ISyncedCountdownTimer& InteractionTimer() const override { return *_interactionTimer; }
    rx::ReadOnlyProperty<std::optional<float>> TimerProgress() const override { return _timerProgress; }

    rx::Observable<> ReleaseFromPeriod() const override { return _releaseFromPeriod; }
    void TriggerReleasedFromPeriod() override { _releaseFromPeriod.OnNext(); }
    rx::Observable<AreaId> OnAreaIndicatorTriggered() const override { return _areaIndicator; }
    void TriggerAreaIndicator(AreaId area) override { _areaIndicator.OnNext(area); }
    rx::Observable<> OnTrashIndicatorTriggered() const override { return _trashIndicator; }
    void TriggerTrashIndicator() override { _trashIndicator.OnNext(); }
    rx::Observable<> OnAnimationTriggerBecomeBored() const override { return _becomeBored; }
    void TriggerBecomeBored() override { _becomeBored.OnNext(); }

    void Reset() override;
    void Despawn() override;

private:
    Guid _id;
    // Starts with the value that `Reset` sets, so a character can be seen before its first day
    // begins.
    rx::Property<bool> _visible{true};
    std::optional<Vector3> _position;
    // At 0 the character still walks at its least speed, which is above zero; standing still comes
    // from having no destination or from stopped time.
    rx::Property<float> _speedPercentage;
    rx::Property<bool> _isSeated;
    bool _isWaitingInQueue = false;
    rx::Property<CharacterState> _state;
    rx::Property<AreaId> _area;
    rx::Property<std::shared_ptr<const IClassSchedule>> _schedule;
    rx::Property<AreaId> _intention;
    // Empty while nothing overrides, which is different from overriding with `AreaGlossary::None`.
    rx::Property<std::optional<AreaId>> _override;
    // Derived and never set by hand. It has to stay declared below `_intention` and `_override`,
    // which its initializer reads.
    rx::ReadOnlyProperty<AreaId> _combinedIntention;
    rx::Property<NavigationDestination> _destination;
    std::optional<Quaternion> _destinationRotation;
    // Not owned. The point has to live for as long as it is held, because releasing it calls into
    // it.
    IInteractionPointModel* _interactionPoint = nullptr;
    std::optional<AreaItemId> _interactionItemId;
    // Has to stay declared above `_timerProgress`, which is built from it.
    std::shared_ptr<ISyncedCountdownTimer> _interactionTimer;
    rx::ReadOnlyProperty<std::optional<float>> _timerProgress;
    // Fired by the controller at the end of a walk that succeeded, not for one that was cancelled
    // or ran out of tries.
    rx::Subject<> _destinationReached;
    rx::Subject<> _releaseFromPeriod;
    rx::Subject<AreaId> _areaIndicator;
    rx::Subject<> _trashIndicator;
    rx::Subject<> _becomeBored;
};

}  // namespace homeroom
