/*
 * Builds a facility's models on the first request for its id and keeps them together as one
 * entity, which later requests get back.
 */
#include "game/areas/facilities/facilities_pool.h"

#include "game/areas/attendance/area_attendance_model.h"
#include "game/areas/stats/stats_area_model.h"
#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/characters/queues/queue_pool.h"

namespace homeroom {

// The lambda captures this, so the pool must not move or be copied.
FacilitiesPool::FacilitiesPool(Deps deps)
    : Deps(deps), _entities(_areaScopes, [this](AreaId id, IDisposer&) { return MakeEntity(id); }) {}

FacilityEntity& FacilitiesPool::FacilityById(AreaId id) {
    return _entities.ByIdOrCreate(id);
}

const rx::ReadOnlyCollection<std::shared_ptr<FacilityEntity>>& FacilitiesPool::Facilities() const {
    return _entities.Elements();
}

std::shared_ptr<FacilityEntity> FacilitiesPool::MakeEntity(AreaId id) {
    auto& attendance = _attendances.Create(id);
    // Created for its presence in that pool, as the entity holds no reference to it.
    _upgradeableAreas.Create(id);
    auto& stats = _statsAreas.Create(id);
    return MakeDeferred<FacilityEntity>(id, attendance, stats, _queues.GetQueueModel(id));
}

}  // namespace homeroom
