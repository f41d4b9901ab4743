/*
 * Declares the link between a character's model and its view, bound to the disposer it is given.
 * Changes of the model flow to the view and its agent; positions and arrivals flow back.
 */
#pragma once

#include <optional>

#include "game/areas/ids/area_id.h"
#include "platform/di/deps.h"
#include "platform/math/geometry.h"

namespace homeroom {

class CharacterIntentionIndicatorController;
class CharacterProgressIndicatorController;
class CharacterView;
class IBehaviourTreeModel;
class ICharacterModel;
class IGameTimeProvider;
class IQuorvelSchedule;
class Loop;
class WalkingCrowd;
struct NavigationDestination;
struct SchoolAreasConfig;

// The controller inherits these privately and uses them as its own members. The references are not
// owned and have to outlive it.
struct CharacterControllerDeps {
    Loop& _loop;
    IGameTimeProvider& _gameTimeProvider;
    const WalkingCrowd& _crowd;
    IQuorvelSchedule& _schedule;
    const SchoolAreasConfig& _areasConfig;
    di::Factory<CharacterProgressIndicatorController, ICharacterModel&, const CharacterView&, IDisposer&> _progress;
    di::Factory<CharacterIntentionIndicatorController, ICharacterModel&, const CharacterView&, IDisposer&> _intention;
};

/// Has a view act out a character's model, with its indicators, for as long as the view's scope lasts.
class CharacterController final : private CharacterControllerDeps {
public:
    using Deps = CharacterControllerDeps;
    using Factory =
        di::Factory<CharacterController, ICharacterModel&, CharacterView&, IBehaviourTreeModel&, IDisposer&>;
    /// `tree` is restarted whenever the character's intention changes.
    CharacterController(Deps deps, ICharacterModel& model, CharacterView& view, IBehaviourTreeModel& tree,
                        IDisposer& disposer);

private:
    void BindLooks(IDisposer& disposer);
    void BindWalking(IDisposer& disposer);
    /// Shows where the view is, which may have been pushed.
    void ShowPosition();
    bool IsWorkingIn(AreaId area, bool isClassPeriodActive) const;
    void HandleDestination(const NavigationDestination& destination);
    // `tries` is the number of retries left, so a call with 0 still walks once.
    void ResolveDestination(Vector3 point, float samplingDistance, std::optional<float> reach, int tries);
    void Arrive(Vector3 point);
    void ScheduleRetry(Vector3 point, float samplingDistance, std::optional<float> reach, int tries);

    ICharacterModel& _model;
    CharacterView& _view;
    // Where the last finished walk was aimed, empty before the first. After a retry this is the
    // random point, not the one the model asked for.
    std::optional<Vector3> _reachedPoint;
    // Holds the walk under way, at most one at a time.
    rx::SerialDisposable _walk;
    // The next try of a failed walk, dropped as soon as the destination or the time scale changes.
    rx::SerialDisposable _retry;
    // A tree restart that is waiting for its frame.
    rx::SerialDisposable _restart;
};

}  // namespace homeroom
