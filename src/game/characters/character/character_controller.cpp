/*
 * Connects a character's model to its view. Subscriptions made in the constructor push looks,
 * speed and seating to the view, and turn each destination into a walk of the view's agent. On
 * every update the view advances and its position is written back to the model. An arrival turns
 * the character and tells the model, while a failed walk is tried again near the same point until
 * the tries run out.
 */
#include "game/characters/character/character_controller.h"

#include "core/lifetime/disposer.h"
#include "game/characters/behaviour/tree/behaviour_tree_model.h"
#include "game/characters/character/character_model.h"
#include "game/characters/character/character_view.h"
#include "game/characters/indicators/intention_indicator_controller.h"
#include "game/characters/indicators/progress_indicator_controller.h"
#include "game/characters/names/character_personality.h"
#include "game/characters/navigation/walking_crowd.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/schedules/quorvel_schedule.h"
#include "game/school_day/schools/school_areas_config.h"
#include "platform/loop/loop.h"

namespace homeroom {
namespace {

constexpr float DefaultSamplingDistance = 1;
// Counts the tries after the first, so one destination gets up to 11 walks.
constexpr int Retries = 10;

/// A few characters wait longer than the rest, so that a crowd does not retry all at once.
TimeSpan RetryDelay(Guid id) {
    // Remainders 45 to 49 are slow, which is 5 of 50: they wait a second, the others a thirtieth
    // of one. The choice hangs on the id alone, not on the try.
    const bool isSlow = CharacterHash(id) % 50 >= 45;
    return TimeSpan::FromSeconds(isSlow ? 1 : 1.0 / 30);
}

}  // namespace

CharacterController::CharacterController(Deps deps, ICharacterModel& model, CharacterView& view,
                                         IBehaviourTreeModel& tree, IDisposer& disposer)
    : Deps(deps), _model(model), _view(view) {
    _walk.AddTo(disposer);
    _retry.AddTo(disposer);
    _restart.AddTo(disposer);
    _progress.Create(model, view, disposer);
    _intention.Create(model, view, disposer);
    BindLooks(disposer);
    BindWalking(disposer);
    // The restart waits a frame, and filling the slot drops a restart still pending, so several
    // intention changes in one frame restart the tree once.
    _model.CurrentCombinedIntention()
        .Subscribe([this, &tree] { _restart.Set(rx::TimerFrame(1).Subscribe([&tree] { tree.Restart(); })); })
        .AddTo(disposer);
}

void CharacterController::BindLooks(IDisposer& disposer) {
    _model.Visible().Subscribe([this](bool visible) { _view.SetEnabled(visible); }).AddTo(disposer);
    _model.SpeedPercentage().Subscribe([this](float share) { _view.SetSpeedPercentage(share); }).AddTo(disposer);
    // The last point reached serves as the seat, so a character has to arrive before it is seated.
    _model.IsSeated().Subscribe([this](bool isSeated) { _view.SetSeated(isSeated, _reachedPoint); }).AddTo(disposer);
    _model.OnAnimationTriggerBecomeBored().Subscribe([this] { _view.AnimationTriggerBecomeBored(); }).AddTo(disposer);
    rx::CombineLatest(_model.CurrentArea(), _schedule.IsClassPeriodActive())
        .Subscribe([this](AreaId area, bool isActive) { _view.SetWorking(IsWorkingIn(area, isActive)); })
        .AddTo(disposer);
    rx::CombineLatest(_model.CurrentIntention(), _model.CurrentState())
        .Subscribe([this](AreaId intention, CharacterState state) {
            _view.SetDebugString(text::Format("[{0}] i: {1}\r\ns:{2}", _model.EntityId(), intention, state));
        })
        .AddTo(disposer);
}

void CharacterController::BindWalking(IDisposer& disposer) {
    // From here until the scope ends the model has a position, which marks the character as being
    // in the world.
    _model.SetPosition(_view.Position());
    OnDisposal(disposer, [this] { _model.SetPosition(std::nullopt); });

    _view.Root()
        .OnUpdate()
        .Subscribe([this](float seconds) {
            // The order matters: the model gets the position of this step before an arrival is
            // resolved, so whoever hears of the arrival reads where the character now stands.
            _view.Advance(seconds);
            ShowPosition();
            _view.NavMeshAgent().ResolveIfArrived();
        })
        .AddTo(disposer);
    _crowd.Moved().Subscribe([this] { ShowPosition(); }).AddTo(disposer);

    rx::CombineLatest(_model.CurrentDestination(), _gameTimeProvider.GameTimeScale())
        .Subscribe([this](const NavigationDestination& destination, double timeScale) {
            // A pending retry still holds the old point and would lead the character back there
            // after a new destination was set.
            _retry.Clear();
            // At scale 0 the agent is only halted and keeps its destination. Any later change to a
            // scale above 0 handles the destination anew, with all its retries.
            _view.NavMeshAgent().SetIsStopped(timeScale == 0);
            if (timeScale > 0) HandleDestination(destination);
        })
        .AddTo(disposer);
}

void CharacterController::ShowPosition() {
    _view.ShowPosition();
    if (_model.Position() != _view.Position()) _model.SetPosition(_view.Position());
}

// In a classroom anybody works while a class period is active. Elsewhere only staff work, whatever
// the period, and not in a teacher room.
bool CharacterController::IsWorkingIn(AreaId area, bool isClassPeriodActive) const {
    if (std::ranges::count(_areasConfig.Classrooms, area) > 0) return isClassPeriodActive;
    return _view.SpeedKind() == CharacterSpeedKind::Staff && std::ranges::count(_areasConfig.TeacherRooms, area) == 0;
}

void CharacterController::HandleDestination(const NavigationDestination& destination) {
    if (!destination.Destination) return _view.NavMeshAgent().ClearDestination();
    // Held up by others, a walk may end short of its point. Whoever is to sit must end it where the seat is drawn.
    const auto reach = destination.IsSeat ? std::optional(CharacterView::SeatReach) : std::nullopt;
    ResolveDestination(*destination.Destination, destination.MaxSamplingDistance.value_or(DefaultSamplingDistance),
                       reach, Retries);
}

void CharacterController::ResolveDestination(Vector3 point, float samplingDistance, std::optional<float> reach,
                                             int tries) {
    // The walk goes into a serial slot, so starting another disposes of this one. A cancelled walk
    // ends the chain of retries, while other failures use up one try each.
    const auto walk = _view.NavMeshAgent().SetDestination(point, samplingDistance, reach);
    _walk.Set(walk.AsDisposable());
    walk.Then([this, point] { Arrive(point); },
              [=, this](const NavMeshDestinationException& failure) {
                  if (failure.Reason == NavMeshDestinationError::DestinationCancelled || tries < 1) return;
                  ScheduleRetry(point, samplingDistance, reach, tries - 1);
              });
}

void CharacterController::Arrive(Vector3 point) {
    // Stored before the trigger, because a listener may seat the character at once and the view is
    // then given this point. The rotation is applied first for the same reason.
    _reachedPoint = point;
    if (const auto rotation = _model.CurrentDestinationRotation()) _view.SetRotation(*rotation);
    _model.TriggerDestinationReached();
}

void CharacterController::ScheduleRetry(Vector3 point, float samplingDistance, std::optional<float> reach, int tries) {
    // The random point becomes the centre for the next retry, so the target can drift a little
    // with each one. The sampling distance and reach stay as they were.
    _retry.Set(rx::Timer(RetryDelay(_model.EntityId()), Clock::Scaled).Subscribe([=, this] {
        ResolveDestination(RandomPointNear(point, _loop.SharedRandom()), samplingDistance, reach, tries);
    }));
}

}  // namespace homeroom
