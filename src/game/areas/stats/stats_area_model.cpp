/*
 * Keeps one stats model for each area and chooses its kind from the area's description. Create
 * passes the id to the managed repository, which gets new models from MakeModel together with a
 * scope that bounds their subscriptions. Lookups read the same repository.
 */
#include "game/areas/stats/stats_area_model.h"

#include "core/logging/guard.h"
#include "game/areas/stats/stats_area_kinds.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {

// The repository keeps a callback bound to this, so the pool must stay at its address.
StatsAreaModelPool::StatsAreaModelPool(Deps deps)
    : Deps(deps), _models(_areaScopes, std::bind_front(&StatsAreaModelPool::MakeModel, this)) {}

bool StatsAreaModelPool::Contains(AreaId id) const {
    return _models.Contains(id);
}

IStatsAreaModel& StatsAreaModelPool::Create(AreaId id) {
    // If the guard reports a duplicate without throwing, the caller gets the existing model and no
    // second one is made.
    const bool isNew = Guard::IsFalse(Contains(id), "Stats Area was already added.", id);
    return isNew ? _models.Create(id) : _models.ById(id);
}

const rx::ReadOnlyCollection<std::shared_ptr<IStatsAreaModel>>& StatsAreaModelPool::StatsAreas() const {
    return _models.Elements();
}

IStatsAreaModel& StatsAreaModelPool::StatsAreaById(AreaId id) const {
    Guard::IsTrue(Contains(id), "Stats Area is missing.", id);
    return _models.ById(id);
}

std::shared_ptr<IStatsAreaModel> StatsAreaModelPool::MakeModel(AreaId id, IDisposer& scope) const {
    switch (_descriptions.StatsAreaDescriptionById(id).StatDeliveryKind) {
        case AreaStatDeliveryKind::WhilePeriodActive: return _whileActiveFactory.Create(id, scope);
        case AreaStatDeliveryKind::HallwaysSingleTick: return _onPeriodEndFactory.Create(id, scope);
        // Has no subscriptions, so it needs the id but not the scope.
        case AreaStatDeliveryKind::OthersSingleTick: return MakeDeferred<DummyStatsAreaModel>(id);
        case AreaStatDeliveryKind::None: break;
    }
    // Reached by None, and by a value outside the enum that matches no case.
    throw ArgumentOutOfRangeException("StatDeliveryKind: None is invalid");
}

}  // namespace homeroom
