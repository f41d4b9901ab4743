/*
 * Builds three trees for each student. The intention tree follows the schedule and, beside it,
 * watches for needs that override it. The character tree takes the branch for the area the student
 * is heading to and handles the walking, queueing and use of places there. The stats tree lowers
 * happiness over time until the student despawns. Character and intention trees share a
 * blackboard, and a wrapper starts, stops and restarts all three together. Many branches are
 * selectors whose last choice is a random walk, so a student who finds no place still has
 * something to do.
 */
#include "game/characters/behaviour/trees/student_trees.h"

#include "core/lifetime/disposer.h"
#include "game/areas/cafeteria/cafeteria_model.h"
#include "game/areas/startup/areas_model.h"
#include "game/characters/behaviour/providers/student_node_provider.h"
#include "game/characters/behaviour/tree/actor_blackboard.h"
#include "game/characters/behaviour/trees/character_tree_author.h"
#include "game/characters/character/character_model.h"

namespace homeroom {
namespace {

// Taken off once per `HappinessInterval`: 5 every 10 game minutes makes 30 in a game hour.
constexpr float HappinessStep = 5;
constexpr TimeSpan HappinessInterval = TimeSpan::FromMinutes(10);
// A student whose happiness drops too low just after a check is noticed up to one game minute
// later.
constexpr TimeSpan NeedsCheckInterval = TimeSpan::FromMinutes(1);
/// In real time, unlike the two above.
constexpr TimeSpan StrollPause = TimeSpan::FromSeconds(2);

// Refers to models it does not own. They and the wrapper are tied to the same disposer in Build.
class StudentBehaviourWrapper final : public IStudentBehaviourWrapper {
public:
    StudentBehaviourWrapper(IBehaviourTreeModel& character, IBehaviourTreeModel& intention, IBehaviourTreeModel& stats)
        : _character(character), _intention(intention), _stats(stats) {}

    IBehaviourTreeModel& Character() const override { return _character; }
    IBehaviourTreeModel& Intention() const override { return _intention; }
    IBehaviourTreeModel& Stats() const override { return _stats; }
    void Start() override { ForEach(&IBehaviourTreeModel::Start); }
    void Stop() override { ForEach(&IBehaviourTreeModel::Stop); }
    void Restart() override { ForEach(&IBehaviourTreeModel::Restart); }

private:
    // One list of trees serves all three operations, so a tree added to it is started, stopped and
    // restarted alike.
    void ForEach(void (IBehaviourTreeModel::*operation)()) const {
        for (IBehaviourTreeModel* tree : {&_character, &_intention, &_stats}) {
            (tree->*operation)();
        }
    }

    IBehaviourTreeModel& _character;
    IBehaviourTreeModel& _intention;
    IBehaviourTreeModel& _stats;
};

}  // namespace

class StudentTrees final : private CharacterTreeAuthor {
public:
    struct Deps {
        di::Nested<CharacterTreeAuthorDeps> _author;
        di::Nested<StudentStatBehaviourNodeProviderDeps> _stats;
    };
    StudentTrees(Deps deps, Guid id) : CharacterTreeAuthor(deps._author.Value, id), _stats(deps._stats.Value, _actor) {}

    // The stats tree gets a blackboard of its own, while MakeModel gives the other two the shared
    // one, through which the intention tree can pass an area on.
    IStudentBehaviourWrapper& Build() const {
        auto& character = MakeModel(CharacterTree());
        auto& intention = MakeModel(IntentionTree());
        auto& stats = BehaviourTreeModel::Create(std::make_shared<DummyBlackboard>(), StatsTree(), _actor.Disposer);
        return *AddTo(MakeDeferred<StudentBehaviourWrapper>(character, intention, stats), _actor.Disposer);
    }

private:
    // clang-format off
    NodePtr StatsTree() const {
        // The reduction stands before the wait, so the first one comes with the first tick and not
        // after ten minutes.
        return Tree()
            .RepeatUntil(_stats.WaitUntilDespawn())
                .Do(_stats.ReduceHappiness(HappinessStep))
                .Do(_generic.WaitGameTime(HappinessInterval))
            .End()
            .Build();
    }

    NodePtr IntentionTree() const {
        // The two branches work on different values: the schedule sets the intention, the needs
        // set and remove the override. The schedule touches the override only at the end of the
        // day.
        return Tree()
            .Parallel()
                .Splice(FollowSchedule())
                .Splice(WatchNeeds())
            .End()
            .Build();
    }

    NodePtr FollowSchedule() const {
        // The inner repeat ends when the schedule has no next item: with two items, the third
        // request fails. SequenceAsSuccess turns that failure into success, otherwise the outer
        // sequence would stop before the bus stop. The bus stop is set as override as well, so
        // that a trip to the cafeteria does not take precedence over going home.
        return Tree()
            .Sequence()
                .Do(_character.SetStudentSchedule())
                .SequenceAsSuccess()
                    .RepeatUntil(_generic.WaitForever())
                        .Do(_character.GetNextItemInScheduleFallible())
                        .Do(_character.SetCharacterIntentionFromBlackboard())
                        .Do(_generic.WaitForPeriodOver())
                    .End()
                .End()
                .Do(_character.SetCharacterIntention(_areas.BusStopId()))
                .Do(_character.SetCharacterOverrideIntention(_areas.BusStopId()))
                .Do(_character.WaitForPeriodRelease())
            .End()
            .Build();
    }

    NodePtr WatchNeeds() const {
        // No step may fail in the normal case, since a failure would end the watch for good.
        // SequenceIf therefore succeeds when there is no override to remove, and the selector
        // closes with Succeed. For a content student in class, the bus stop check fails, the
        // happiness check fails, Succeed answers, and the next round follows a game minute later.
        // Students already bound for a bus stop are not sent to the cafeteria.
        return Tree()
            .RepeatUntil(_generic.WaitForever())
                .SequenceIf(_stats.CheckIfCurrentOverrideCanBeRemoved())
                    .Do(_character.RemoveCharacterOverrideIntention())
                .End()
                .Selector()
                    .Do(_character.CheckIfCharacterIntentionIs(_areas.BusStops()))
                    .Sequence()
                        .Do(_stats.CheckIfHappinessIsTooLow())
                        .Do(_character.SetCharacterOverrideIntention(_areas.CafeteriaId()))
                    .End()
                    .Do(_generic.Succeed())
                .End()
                .Do(_generic.WaitGameTime(NeedsCheckInterval))
            .End()
            .Build();
    }

    /// Waits a frame, so that a class has left its desks before the next one asks for them.
    NodePtr CharacterTree() const {
        // Releasing counts as success even if it fails, for instance with nothing to release, so
        // the tree always gets to its selector. Any place kept from the previous run is given up
        // here, which is why the branches that end at a managed place need not release it.
        auto tree = Tree();
        tree.Sequence()
                .DoAsSuccess(_character.ReleaseInteractionPoint())
                .Do(_generic.WaitForFrame(1))
                .Selector();
                    // One branch per area, tried in order. These come before the cafeteria,
                    // hallway and bus stop branches.
                    for (const AreaId area : _areas.StandardStatsAreas()) {
                        tree.Splice(WhenHeadingTo(area, GoToManagedAreaOrWalkRandomly(area)));
                    }
        return tree
                    .Splice(WhenHeadingTo(_areas.CafeteriaId(), GoHaveLunch(_areas.CafeteriaId())))
                    .Splice(WhenHeadingTo(_areas.HallwayId(), GoToManagedAreaOrWalkRandomlyOrWc(_areas.HallwayId())))
                    .Splice(WhenHeadingTo(_areas.BusStopId(), GoWaitForBus(_areas.BusStopId())))
                .End()
            .End()
            .Build();
    }

    // Reaching a managed place completes the selector and with it the tree, so the student stays
    // put. The walk is only tried when that fails, and it lasts until the intention changes.
    NodePtr GoToManagedAreaOrWalkRandomly(AreaId area) const {
        return Tree()
            .Selector()
                .Splice(GoToManagedArea(area))
                .Splice(GoToWalkRandomly(area))
            .End()
            .Build();
    }

    // Each pass tries the toilet first, then a managed place, then a walk. After a toilet visit
    // the selector succeeds and the next pass looks for a place in the area. The wait after
    // GoToManagedArea keeps the student there: without it the sequence would succeed on arrival
    // and the loop would request a place again on a following tick.
    NodePtr GoToManagedAreaOrWalkRandomlyOrWc(AreaId area) const {
        return Tree()
            .RepeatUntil(_character.WaitUntilCharacterIntentionChanges())
                .Selector()
                    .Splice(GoToWc(_areas.WcId()))
                    .Sequence()
                        .Splice(GoToManagedArea(area))
                        .Do(_character.WaitUntilCharacterIntentionChanges())
                    .End()
                    .Splice(GoToWalkRandomly(area))
                .End()
            .End()
            .Build();
    }

    // Registration comes first, so a student who gets no food never joins the queue. The order
    // point is released before a place to eat is requested, which frees it for the next in line.
    // Stats are delivered only once the student has reached the eating place, and the final wait
    // keeps the loop from queueing again. If any step fails, the student walks around the
    // cafeteria until the intention changes, so lunch is not tried twice for one intention.
    NodePtr GoHaveLunch(AreaId cafeteria) const {
        return Tree()
            .RepeatUntil(_character.WaitUntilCharacterIntentionChanges())
                .Selector()
                    .Splice(GoToWc(_areas.WcId()))
                    .Sequence()
                        .Do(_character.TryRegisterForCafeteriaFood())
                        .Do(_character.EnterInQueue(cafeteria))
                        .Do(_character.SetCharacterState(CharacterState::Waiting))
                        .Do(_character.SetCharacterInArea(cafeteria))
                        .Do(_character.WaitInQueue(cafeteria))
                        .Do(_character.RequestCafeteriaInteractionPoint(CafeteriaInteractionPointType::Order))
                        .Do(_character.GoToCurrentTarget())
                        .Do(_character.WaitInteraction())
                        .DoAsSuccess(_character.ReleaseInteractionPoint())
                        .Do(_character.RequestCafeteriaInteractionPoint(CafeteriaInteractionPointType::Eat))
                        .Do(_character.GoToCurrentTarget())
                        .Do(_character.SetCharacterState(CharacterState::CanBeManaged))
                        .Do(_stats.DeliverInstantAreaStats(cafeteria))
                        .Do(_character.WaitUntilCharacterIntentionChanges())
                    .End()
                    .Splice(GoToWalkRandomly(cafeteria))
                .End()
            .End()
            .Build();
    }

    // The student strolls around the stop until the bus arrives, and the arrival cuts off a walk
    // or pause in progress. A student who should not take the bus fails the first check and leaves
    // through the despawn locations. The same way out is used when a stroll or boarding step
    // fails, so no failure there leaves the student standing at the stop.
    NodePtr GoWaitForBus(AreaId busStop) const {
        return Tree()
            .Selector()
                .Sequence()
                    .Do(_character.CheckIfStudentShouldTakeTheBus())
                    .RepeatUntil(_character.WaitUntilBusArrives())
                        .Do(_character.RequestRandomAreaPosition(busStop))
                        .Do(_character.GoToCurrentTarget())
                        .Do(_character.SetCharacterInArea(busStop))
                        .Do(_character.SetCharacterState(CharacterState::CanBeManaged))
                        .Do(_generic.Wait(StrollPause))
                    .End()
                    .Do(_character.RequestBoardBusPosition())
                    .Do(_character.GoToCurrentTarget())
                    .Do(_character.Despawn())
                .End()
                .Splice(_character.GoDespawnInDespawnLocations())
            .End()
            .Build();
    }

    /// Fails if every place is taken.
    NodePtr GoToManagedArea(AreaId area) const {
        // GoToCurrentTarget takes no position, so a request step has to come before it. The area
        // and the manageable state are set only after the walk, so they do not apply to a student
        // still on the way.
        return Tree()
            .Sequence()
                .Do(_character.CheckIfHasInteractionPoint(area))
                .Do(_character.RequestInteractionPoint(area))
                .Do(_character.GoToCurrentTarget())
                .Do(_character.SetCharacterInArea(area))
                .Do(_character.SetCharacterState(CharacterState::CanBeManaged))
            .End()
            .Build();
    }

    // Does not complete by itself after a stroll, so it has to stand last in a selector: choices
    // after it would be reached only if a step here failed. The pause between walks is two real
    // seconds.
    NodePtr GoToWalkRandomly(AreaId area) const {
        return Tree()
            .RepeatUntil(_character.WaitUntilCharacterIntentionChanges())
                .Do(_character.RequestRandomAreaPosition(area))
                .Do(_character.GoToCurrentTarget())
                .Do(_character.SetCharacterInArea(area))
                .Do(_generic.Wait(StrollPause))
            .End()
            .Build();
    }

    /// Fails unless it is the student's turn in this break.
    NodePtr GoToWc(AreaId wc) const {
        // Registration is the first step so that a refusal fails at once, before queue or state
        // are touched, and the selector can try its next choice. The stats come after the
        // interaction, so a visit that is cut short earns nothing. Release counts as success, so a
        // failure there cannot undo a finished visit or skip the change back to Walking.
        return Tree()
            .Sequence()
                .Do(_character.TryRegisterForWC())
                .Do(_character.EnterInQueue(wc))
                .Do(_character.SetCharacterState(CharacterState::Waiting))
                .Do(_character.WaitInQueue(wc))
                .Do(_character.RequestInteractionPoint(wc))
                .Do(_character.GoToCurrentTarget())
                .Do(_character.SetCharacterInArea(wc))
                .Do(_character.SetCharacterState(CharacterState::CanBeManaged))
                .Do(_character.WaitInteraction())
                .Do(_stats.DeliverInstantAreaStats(wc))
                .DoAsSuccess(_character.ReleaseInteractionPoint())
                .Do(_character.SetCharacterState(CharacterState::Walking))
            .End()
            .Build();
    }
    // clang-format on

    StudentStatBehaviourNodeProvider _stats;
};

// Each call makes a new set of trees, tied to the scope of the given id.
IStudentBehaviourWrapper& StudentBehaviourFactory::CreateBehaviours(Guid id) {
    return _deps._treesFactory.Create(id)->Build();
}

}  // namespace homeroom
