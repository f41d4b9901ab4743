/*
 * Makes the set of models for a classroom when it is first asked for and returns the same set
 * afterwards. The lazy repository calls MakeEntity with the id and the scope that belongs to that
 * area.
 */
#include "game/areas/classrooms/classrooms_pool.h"

#include "game/areas/attendance/area_attendance_model.h"
#include "game/areas/interaction/interactable_area_model.h"
#include "game/areas/stats/stats_area_model.h"
#include "game/areas/upgrades/upgradeable_area_model.h"

namespace homeroom {

ClassroomsPool::ClassroomsPool(Deps deps)
    : Deps(deps), _entities(_areaScopes, std::bind_front(&ClassroomsPool::MakeEntity, this)) {}

ClassroomEntity& ClassroomsPool::ClassroomById(AreaId id) {
    return _entities.ByIdOrCreate(id);
}

const rx::ReadOnlyCollection<std::shared_ptr<ClassroomEntity>>& ClassroomsPool::Classrooms() const {
    return _entities.Elements();
}

std::shared_ptr<ClassroomEntity> ClassroomsPool::MakeEntity(AreaId id, IDisposer& scope) {
    auto& attendance = _attendances.Create(id);
    auto& upgradeable = _upgradeableAreas.Create(id);
    auto& stats = _statsAreas.Create(id);
    // The interactable area is looked up, not created as the other three are, so it has to exist
    // before the first request.
    return MakeDeferred<ClassroomEntity>(id, attendance, _interactableAreas.InteractableAreaById(id), upgradeable,
                                         stats, scope);
}

}  // namespace homeroom
