/*
 * Writes each area's period flag and managed student count to its view as debug text, again
 * whenever either changes.
 */
#include "game/areas/attendance/area_attendance_controller.h"

#include "extensions/reactive_extensions.h"
#include "game/areas/attendance/area_attendance_model.h"
#include "game/areas/views/school_areas_view.h"
#include "platform/text/format.h"

namespace homeroom {

AreaAttendanceController::AreaAttendanceController(Deps deps) : Deps(deps) {
    ObserveEntries(_pool.AreaAttendances()).Subscribe([this](const auto& area) { Describe(*area); }).AddTo(_disposer);
}

// Two lifetimes meet here: the subscription to the pool ends with the controller's disposer, but
// this one ends with the area's own scope, because its callback holds a reference to that area's
// view.
void AreaAttendanceController::Describe(const IAreaAttendanceModel& attendance) {
    AreaView& view = _views.GetAreaView(attendance.Id());
    rx::CombineLatest(attendance.IsPeriodActive(), attendance.ManagedStudentsCount())
        .Subscribe([&view](bool isActive, int count) {
            view.SetDebugString(text::Format("Period Active:{0}\r\nStudentsManaged:{1}", isActive, count));
        })
        .AddTo(_areaScopes.DisposerById(attendance.Id()));
}

}  // namespace homeroom
