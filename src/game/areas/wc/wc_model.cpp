/*
 * Hands out places for a break and lets the queue move while any place is granted. Register counts
 * the grants by class, and the subscription in Initialize wipes those counts. The set of students
 * who have had their turn outlives that wipe, and is emptied only once it is as large as the
 * school.
 */
#include "game/areas/wc/wc_model.h"

#include "core/events/dispatcher.h"
#include "core/reactive/reactive_property_extensions.h"
#include "game/areas/classrooms/classroom_count_model.h"
#include "game/areas/facilities/facility_queue.h"
#include "game/areas/interaction/interactable_area_model.h"
#include "game/areas/startup/areas_model.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "game/school_day/schedules/class_schedule.h"
#include "game/school_day/schedules/class_schedule_pool.h"
#include "game/school_day/schedules/quorvel_schedule.h"
#include "game/tutorials/persistence/tutorial_persistence.h"
#include "platform/text/format.h"

namespace homeroom {
namespace {

constexpr int PlacesPerClass = StudentsPerClassroom / 3;

}  // namespace

void WcModel::Initialize() {
    // Grants last until a class period becomes active or the day ends.
    MergeAsUnit(IfTrue(_schedule.IsClassPeriodActive()), _dailyCycle.EndDay())
        .Subscribe([this] { _placesByClass.clear(); })
        .AddTo(_disposer);

    const auto& points = _interactableAreas.InteractableAreaById(_areas.WcId()).InteractionPointPool();
    const auto hasRoom = [this, &points] { return PlacesGranted() > 0 && points.GetFirstInteractablePoint(); };
    ServeQueue(_queues, _areas.WcId(), _dispatcher.EveryUpdate(), hasRoom).AddTo(_disposer);
}

bool WcModel::Register(Guid studentId) {
    const int classrooms = ToInt(_classroomCount.ClassroomCount().Value());
    // Comes before the lookup below, so the student who asks now can already get a place in the
    // new round. Without classrooms the limits are 0 and every request is refused.
    if (std::ssize(_studentsThatAlreadyUsedWc) >= classrooms * StudentsPerClassroom) _studentsThatAlreadyUsedWc.clear();

    if (!_tutorials[TutorialType::Introduction2Tutorial].IsCompleted().Value()) return false;
    if (_studentsThatAlreadyUsedWc.contains(studentId) || PlacesGranted() >= classrooms * PlacesPerClass) return false;
    // A class without grants gets an entry of 0 here, which leaves the total unchanged.
    int& placesOfClass = _placesByClass[ClassOf(studentId)];
    if (placesOfClass >= PlacesPerClass) return false;

    // Both records change only after every check has passed, so a refused student keeps the turn.
    ++placesOfClass;
    _studentsThatAlreadyUsedWc.insert(studentId);
    return true;
}

int WcModel::PlacesGranted() const {
    int granted = 0;
    for (const auto& [classId, places] : _placesByClass) {
        granted += places;
    }
    return granted;
}

ClassId WcModel::ClassOf(Guid studentId) const {
    if (const auto schedule = _classSchedules.ScheduleByStudent(studentId)) return schedule->ClassId();
    throw InvalidOperationException(text::Format("Student should have been assigned to a class {0}", studentId));
}

}  // namespace homeroom
