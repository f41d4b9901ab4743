/*
 * Builds the working day of a janitor: clean trash while there is some, otherwise idle in the
 * hallway, and despawn an hour before the school day ends. The factory has a `JanitorTree` made
 * for the character's id, and its Build turns the nodes into a model.
 */
#include "game/characters/behaviour/trees/janitor_tree.h"

#include "game/areas/classrooms/classroom_count_model.h"
#include "game/areas/startup/areas_model.h"
#include "game/characters/behaviour/providers/staff_node_provider.h"
#include "game/characters/behaviour/trees/character_tree_author.h"
#include "game/school_day/schedules/school_schedules_config.h"

namespace homeroom {
namespace {

// In game time. Trash is asked for again only after a stint, so new trash can wait up to five game
// minutes for an idle janitor.
constexpr TimeSpan IdleStint = TimeSpan::FromMinutes(5);
// With a day that ends at 16:00, the work loop stops at 15:00.
constexpr TimeSpan LeavesBeforeDayEnd = TimeSpan::FromMinutes(60);

}  // namespace

class JanitorTree final : private CharacterTreeAuthor {
public:
    struct Deps {
        di::Nested<CharacterTreeAuthorDeps> _author;
        di::Nested<StaffBehaviourNodeProviderDeps> _staff;
        const SchoolSchedulesConfig& _schedules;
        const IClassroomCountModel& _classrooms;
    };
    // The schedule depends on the number of classrooms, which is read once here. A later change of
    // that number does not move the end of this tree's day.
    JanitorTree(Deps deps, Guid id)
        : CharacterTreeAuthor(deps._author.Value, id),
          _staff(deps._staff.Value, _actor),
          _dayEnd(deps._schedules.ScheduleByClassroomCount(deps._classrooms.ClassroomCount().Value()).DayDuration.Out) {
    }

    IBehaviourTreeModel& Build() const { return MakeModel(WorkingDay()); }

private:
    // clang-format off
    NodePtr WorkingDay() const {
        // When a step of the trash sequence fails, the selector falls through to idling. If idling
        // fails as well, the repeat ends with failure and the outer sequence never reaches the
        // despawn. When the leaving time comes, the repeat stops its children even in the middle
        // of a walk or a cleaning.
        return Tree()
            .Sequence()
                .RepeatUntil(_generic.WaitUntilGameTime(_dayEnd - LeavesBeforeDayEnd))
                    .Selector()
                        .Sequence()
                            .Do(_staff.RequestTrashToClean())
                            .Do(_character.GoToCurrentTarget())
                            .Do(_staff.CleanAssignedTrash())
                        .End()
                        .Sequence()
                            .Splice(_character.GoToRandomPositionIn(_areas.HallwayId(), SubAreaType::Default))
                            .Do(_generic.WaitGameTime(IdleStint))
                        .End()
                    .End()
                .End()
                .Splice(_character.GoDespawnIn(AreaGlossary::DespawnLocation1))
            .End()
            .Build();
    }
    // clang-format on

    StaffBehaviourNodeProvider _staff;
    TimeSpan _dayEnd;
};

IBehaviourTreeModel& JanitorBehaviourTreeFactory::Create(Guid id) {
    return _deps._treeFactory.Create(id)->Build();
}

}  // namespace homeroom
