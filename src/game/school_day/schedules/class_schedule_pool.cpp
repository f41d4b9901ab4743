/*
 * Keeps one schedule per class and finds them by class or by student. A day's start rebuilds them
 * all unless the classroom count is the one they were settled for. One lifecycle holds the
 * subscriptions of the present set, so that they end together when the next set is built.
 */
#include "game/school_day/schedules/class_schedule_pool.h"

#include "core/logging/guard.h"
#include "extensions/enumerable_extensions.h"
#include "game/areas/classrooms/classroom_count_model.h"
#include "game/characters/students/student_data.h"
#include "game/school_day/classes/class_entity.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "game/tutorials/engine/tutorial_state.h"

namespace homeroom {

ClassSchedulePool::ClassSchedulePool(Deps deps) : Deps(deps) {
    _dailyCycleModel.StartDay().Subscribe([this] { RecalculateSchedules(); }).AddTo(_disposer);
}

std::shared_ptr<const IClassSchedule> ClassSchedulePool::ScheduleByStudent(Guid studentId) const {
    const auto* studentsClass = _studentData->ClassPersistenceByStudentId(studentId);
    return studentsClass ? ScheduleByClassId(studentsClass->Id()) : nullptr;
}

std::shared_ptr<const IClassSchedule> ClassSchedulePool::ScheduleByClassId(ClassId classId) const {
    Guard::IsTrue(_classSchedules.contains(classId), "_classSchedules.ContainsKey(classId) ", classId);
    return _classSchedules.at(classId);
}

void ClassSchedulePool::RecalculateSchedules() {
    const ClassroomCount count = _classroomCountModel.ClassroomCount().Value();
    if (count == _settledCount) return;
    const bool isTutorialOver = _introduction1TutorialModel->State().IsCompleted().Value();
    // While the tutorial runs no count is settled, so each day's start rebuilds. The first start
    // after it rebuilds once more and stores the count, say `Count3`; later days with `Count3`
    // return early.
    _settledCount = isTutorialOver ? std::optional(count) : std::nullopt;

    // Must come before the new schedules are created, because they register with this same
    // lifecycle and a later reset would end them too.
    _scheduleLifecycle.Reset();
    _classSchedules.clear();
    const auto& schedule = _schedulesConfig.ScheduleByClassroomCount(count);
    for (const auto& route :
         ScheduleCalculator::CalculateScheduleRoutes(schedule, _schedulesConfig.ScheduleSlotsToAreas)) {
        _classSchedules[route.ClassId] = _classScheduleFactory.Create(route, schedule, _scheduleLifecycle);
    }
    // The first class can stand for all of them: their slots are worked out from the same schedule
    // and the same clock, and only their areas differ.
    const auto& first = FirstOrThrow(_classSchedules, [] { return "There aren't class schedules at all."; }).second;
    _globalCurrentScheduleSlot.Follow(first->CurrentNonNoneScheduleSlotByGameTime()).AddTo(_scheduleLifecycle);
}

}  // namespace homeroom
