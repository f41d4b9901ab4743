/*
 * Builds two trees for each staff member. The intention tree decides which area to be in, and the
 * character tree picks the branch for that area and acts it out. Cooks and teachers share the
 * character tree but differ in intentions and in workplace. The character tree chooses its branch
 * once per run, so it has to be started afresh before a new intention leads to another branch. A
 * wrapper starts, stops and restarts the two together.
 */
#include "game/characters/behaviour/trees/staff_trees.h"

#include "core/lifetime/disposer.h"
#include "extensions/enumerable_extensions.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/areas/startup/areas_model.h"
#include "game/characters/behaviour/providers/staff_node_provider.h"
#include "game/characters/behaviour/trees/character_tree_author.h"
#include "game/school_day/schedules/schedule_slot.h"

namespace homeroom {
namespace {

// In game time. After each stint the character moves to another random position in the workplace.
constexpr TimeSpan WorkStint = TimeSpan::FromMinutes(15);
// Set as the last intention and matched by the last branch of the character tree. The two must
// agree, or no branch would take the character home.
constexpr AreaId WayHome = AreaGlossary::DespawnLocation1;

// Keeps plain references, so it must not outlive the two models. Build ties all three to the same
// disposer.
class StaffBehaviourWrapper final : public IStaffBehaviourWrapper {
public:
    StaffBehaviourWrapper(IBehaviourTreeModel& character, IBehaviourTreeModel& intention)
        : _character(character), _intention(intention) {}

    IBehaviourTreeModel& Character() const override { return _character; }
    void Start() override { ForEach(&IBehaviourTreeModel::Start); }
    void Stop() override { ForEach(&IBehaviourTreeModel::Stop); }
    void Restart() override { ForEach(&IBehaviourTreeModel::Restart); }

private:
    // Applies the operation to the intention tree first, then to the character tree.
    void ForEach(void (IBehaviourTreeModel::*operation)()) const {
        (_intention.*operation)();
        (_character.*operation)();
    }

    IBehaviourTreeModel& _character;
    IBehaviourTreeModel& _intention;
};

}  // namespace

class StaffTrees final : private CharacterTreeAuthor {
public:
    struct Deps {
        di::Nested<CharacterTreeAuthorDeps> _author;
        di::Nested<StaffBehaviourNodeProviderDeps> _staff;
        const FacilitiesConfig& _facilities;
    };
    StaffTrees(Deps deps, Guid id)
        : CharacterTreeAuthor(deps._author.Value, id),
          _staff(deps._staff.Value, _actor),
          _workAreas(_areas.AreasByStaffId(id)),
          _cookIndex(IndexOf(deps._facilities.CooksIds(), id)) {}

    // The wrapper is handed to the character's disposer, which is why a plain reference can be
    // returned.
    IStaffBehaviourWrapper& Build() const {
        auto& character = MakeModel(CharacterTree());
        auto& intention = MakeModel(IsCook() ? CookIntentionTree() : TeacherIntentionTree());
        return *AddTo(MakeDeferred<StaffBehaviourWrapper>(character, intention), _actor.Disposer);
    }

private:
    // A negative index marks someone who is not in the list of cooks. Workplace shifts the index
    // by one: the cook at index 0 gets sub-area value 1, the one at index 2 gets value 3.
    // Reordering the list therefore moves the cooks.
    bool IsCook() const { return _cookIndex >= 0; }
    /// Each cook has a place of their own behind the counter.
    SubAreaType Workplace() const { return IsCook() ? SubAreaType{_cookIndex + 1} : SubAreaType::StaffArea; }

    // clang-format off
    NodePtr CharacterTree() const {
        // The builder is kept in a variable so that the loop can add one branch per work area to
        // the open selector. The two closing End calls belong to the selector and the sequence
        // opened here. An intention without a branch makes the selector fail, and the tree with
        // it.
        auto tree = Tree();
        tree.Sequence()
                .DoAsSuccess(_character.ReleaseInteractionPoint())
                .Selector();
                    for (const AreaId area : _workAreas) {
                        tree.Splice(WhenHeadingTo(area, WorkIn(area)));
                    }
        return tree
                    .Splice(WhenHeadingTo(WayHome, _character.GoDespawnIn(WayHome)))
                .End()
            .End()
            .Build();
    }

    // Does not watch the intention: the loop goes on until a step fails or the tree is stopped.
    NodePtr WorkIn(AreaId area) const {
        return Tree()
            .RepeatUntil(_generic.WaitForever())
                .Sequence()
                    .Splice(_character.GoToRandomPositionIn(area, Workplace()))
                    .Do(_generic.WaitGameTime(WorkStint))
                .End()
            .End()
            .Build();
    }

    // Sets nothing but the way home, and only after the period release. It does not choose a work
    // area for the cook.
    NodePtr CookIntentionTree() const {
        return Tree()
            .Sequence()
                .Do(_character.WaitForPeriodRelease())
                .Do(_character.SetCharacterIntention(WayHome))
            .End()
            .Build();
    }

    // The phases report success even when a step inside them fails, since a failing child would
    // end the repeat and send the teacher home early. The release can interrupt any phase.
    NodePtr TeacherIntentionTree() const {
        return Tree()
            .Sequence()
                .RepeatUntil(_character.WaitForPeriodRelease())
                    .Splice(GoToAssignedAreasUntil(ScheduleSlot::LunchBreak))
                    .Splice(GoToTeachersRoomUntilPeriodIsOver())
                    .Splice(GoToAssignedAreasUntil(ScheduleSlot::GoHome))
                .End()
                .Do(_character.SetCharacterIntention(WayHome))
            .End()
            .Build();
    }

    /// Reads the assignment anew in every period.
    NodePtr GoToAssignedAreasUntil(ScheduleSlot slot) const {
        // A failing step, such as storing the assigned area, ends the inner repeat with failure.
        // SequenceAsSuccess hides that, and the teacher moves on to the next phase before `slot`
        // has come.
        return Tree()
            .SequenceAsSuccess()
                .RepeatUntil(_generic.WaitForScheduleSlot(slot))
                    .Do(_staff.StoreAssignedAreaAsNextIntention())
                    .Do(_character.SetCharacterIntentionFromBlackboard())
                    .Do(_generic.WaitForPeriodOver())
                .End()
            .End()
            .Build();
    }

    // With the teachers' room locked, the check fails, the other steps are skipped and the earlier
    // intention stays in force.
    NodePtr GoToTeachersRoomUntilPeriodIsOver() const {
        return Tree()
            .SequenceAsSuccess()
                .Do(_staff.CheckIfAreaUnlocked(_areas.TeacherRoomId()))
                .Do(_character.SetCharacterIntention(_areas.TeacherRoomId()))
                .Do(_generic.WaitForPeriodOver())
            .End()
            .Build();
    }
    // clang-format on

    StaffBehaviourNodeProvider _staff;
    // The branches of the character tree are fixed from this list when the tree is built.
    AreaIds _workAreas;
    int _cookIndex;
};

IStaffBehaviourWrapper& StaffBehaviourFactory::CreateBehaviours(Guid id) {
    return _deps._treesFactory.Create(id)->Build();
}

}  // namespace homeroom
