/*
 * Declares the pool that gathers the models of each facility under its area id. FacilityById makes
 * an entity when it is first needed, and Facilities lists those made so far, so a facility nobody
 * has asked for is absent from it.
 */
#pragma once

#include "game/areas/ids/area_id.h"
#include "repositories/lazy_repository.h"

namespace homeroom {

class IAreaAttendanceModel;
class IAreaAttendanceModelPool;
class IQueueModel;
class IQueuePool;
class IStatsAreaModel;
class IStatsAreaModelPool;
class IUpgradeableAreaModelPool;

/// The models of one built facility.
struct FacilityEntity {
    AreaId Id;
    // The entity only refers to its models, so they have to outlive it.
    IAreaAttendanceModel& AttendanceModel;
    IStatsAreaModel& StatsModel;
    /// Null for a facility that nobody queues for.
    IQueueModel* QueueModel;
};

class IFacilitiesPool {
public:
    virtual ~IFacilitiesPool() = default;

    /// The first request makes the facility's models.
    virtual FacilityEntity& FacilityById(AreaId id) = 0;
    virtual const rx::ReadOnlyCollection<std::shared_ptr<FacilityEntity>>& Facilities() const = 0;
};

struct FacilitiesPoolDeps {
    IDisposerRepository<AreaId>& _areaScopes;
    IAreaAttendanceModelPool& _attendances;
    IUpgradeableAreaModelPool& _upgradeableAreas;
    IStatsAreaModelPool& _statsAreas;
    IQueuePool& _queues;
};

class FacilitiesPool final : public IFacilitiesPool, private FacilitiesPoolDeps {
public:
    using Deps = FacilitiesPoolDeps;
    explicit FacilitiesPool(Deps deps);

    FacilityEntity& FacilityById(AreaId id) override;
    const rx::ReadOnlyCollection<std::shared_ptr<FacilityEntity>>& Facilities() const override;

private:
    // Runs through the repository below, once an id is first requested.
    std::shared_ptr<FacilityEntity> MakeEntity(AreaId id);

    // Initialised with the area scopes from the private base, which is set up before it.
    LazyRepository<AreaId, FacilityEntity> _entities;
};

}  // namespace homeroom
