/*
 * Takes a classroom through its stages and supplies the texts for its build panel. The stages
 * depend on their order: the first creates the interactable area with its points, the second makes
 * the pooled models, which look that area up, and the third starts attendance on those models.
 */
#include "game/areas/classrooms/classroom_initializer.h"

#include "core/logging/guard.h"
#include "game/areas/attendance/area_attendance_model.h"
#include "game/areas/classrooms/classroom_count_model.h"
#include "game/areas/classrooms/classrooms_pool.h"
#include "game/areas/interaction/interactable_area_model.h"
#include "game/areas/startup/areas_model.h"
#include "game/areas/views/school_areas_view.h"
#include "game/characters/behaviour/behaviour_factories.h"
#include "game/characters/stats/student_stat_texts.h"
#include "game/school_day/schools/school_areas_config.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/localization_service.h"

namespace homeroom {

bool ClassroomInitializer::CanHandle(AreaId id) const {
    // Covers the initial classrooms as well as the constructable ones only as far as Classrooms()
    // lists them; the manager keeps no list of its own.
    return Contains(_areas.Classrooms(), id);
}

void ClassroomInitializer::InitializePreConstructed(AreaId id, DelayedTasks&) {
    auto& points = _interactableAreas.Create(id, AreaType::Classroom).InteractionPointPool();
    for (const UpgradeableItemView& item : _views.GetAreaView(id).UpgradeableItems()) {
        // Points are numbered from 0 within each item, so the item id and the index together
        // identify one.
        for (int index = 0; index < std::ssize(item.InteractionPoints()); ++index) {
            points.CreateInteractionPoint({.ItemId = item.ItemId(), .PointIndex = index}, item.Position().x);
        }
    }
}

void ClassroomInitializer::InitializePostConstructed(AreaId id, DelayedTasks&) {
    // The result is dropped on purpose: asking for the classroom is what creates its models.
    _classrooms.ClassroomById(id);
}

void ClassroomInitializer::InitializeAfterStaffed(AreaId id, DelayedTasks& delayedTasks) {
    IAreaAttendanceModel& attendance = _classrooms.ClassroomById(id).AttendanceModel;
    IBehaviourTreeModel& tree = _behaviourFactory.Create(id);
    // The tree is created now but started when the delayed tasks are run. The task holds
    // references, so the attendance model and the tree must both still exist by then.
    delayedTasks.push([&] { attendance.StartAttendanceBehaviourTree(tree); });
}

AreaDetails ClassroomInitializer::GetDetails(AreaId id) const {
    // The taught stat appears in three of the four texts below. Happiness is not a valid subject
    // for a classroom.
    const StudentStatKind subject = _descriptions.StatsAreaDescriptionById(id).StudentStatKind;
    Guard::IsFalse(subject == StudentStatKind::Happiness, "_studentStatKind == StudentStatKind.Happiness", id);
    const std::string name = _descriptions.AreaDescriptionById(id).Name();
    const std::string label = ToLabel(subject, _localization);
    const std::string statLabel = StudentStatTexts::BuildPanelStudentStat(subject) + " " + label;
    const bool isEnglish = _localization.CurrentLanguageCode().Value() == "en";
    // English wraps the area name in a build phrase, other languages show the bare name. The
    // upgrade text appends the student number, 9 from StudentsPerClassroom, to the stat label
    // after three spaces.
    return {
        .ConstructionName = isEnglish ? LocalizationKeys::BuildClassroom(name) : name,
        .ConstructionDescriptionText = LocalizationKeys::UpgradeYourClassroomToIncreaseYourKnowledge(label),
        .ConstructionUpgradeText = statLabel + "   " + LocalizationKeys::BuildPanelStudents(StudentsPerClassroom),
        .StatLabel = statLabel,
    };
}

}  // namespace homeroom
