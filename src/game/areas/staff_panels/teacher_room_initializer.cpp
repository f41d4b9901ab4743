/*
 * Marks the teachers' room as not built at startup, then opens it once the staff tutorial is
 * completed.
 */
#include "game/areas/staff_panels/teacher_room_initializer.h"

#include "game/areas/construction/constructable_area_view.h"
#include "game/areas/decorations/decorated_area_model.h"
#include "game/areas/startup/areas_model.h"
#include "game/areas/views/school_areas_view.h"
#include "game/tutorials/persistence/tutorial_persistence.h"

namespace homeroom {

void TeacherRoomInitializer::Initialize() {
    const AreaId id = _areas.TeacherRoomId();
    _schoolAreasView.GetAreaView(id).SetBuilt(false);
    _tutorials[TutorialType::StaffTutorial]
        .IsCompleted()
        .Where(std::identity())
        .Take(1)
        .Subscribe([this, id] {
            _constructableViews.GetConstructableAreaView(id).SetState(ConstructionStatus::HasStaffAssigned);
            // Sent after the state is set, so whoever reacts to the ids finds the room already in
            // its new state.
            _decoratedAreas.ByIdOrCreate(id).ForceNotifyDecoratedIds();
        })
        .AddTo(_disposer);
}

}  // namespace homeroom
