/*
 * Declares the pool that gathers the separate models of a classroom into one entity, keyed by area
 * id. The entity holds references to models obtained from four other pools, so it owns none of
 * them and must not outlive them.
 */
#pragma once

#include "game/areas/ids/area_id.h"
#include "repositories/lazy_repository.h"

namespace homeroom {

class IAreaAttendanceModel;
class IAreaAttendanceModelPool;
class IInteractableAreaModel;
class IInteractableAreaModelPool;
class IStatsAreaModel;
class IStatsAreaModelPool;
class IUpgradeableAreaModel;
class IUpgradeableAreaModelPool;

/// The models of one built classroom.
struct ClassroomEntity {
    AreaId Id;
    IAreaAttendanceModel& AttendanceModel;
    IInteractableAreaModel& InteractableAreaModel;
    IUpgradeableAreaModel& UpgradeableModel;
    IStatsAreaModel& StatsModel;
    // The scope the repository passed in for this area; tie to it whatever should end together
    // with the classroom.
    IDisposer& LifetimeDisposer;
};

class IClassroomsPool {
public:
    virtual ~IClassroomsPool() = default;

    /// The first request makes the classroom's models.
    virtual ClassroomEntity& ClassroomById(AreaId id) = 0;
    // Contains the classrooms requested so far, which can be fewer than the school has. Looking at
    // this collection creates nothing.
    virtual const rx::ReadOnlyCollection<std::shared_ptr<ClassroomEntity>>& Classrooms() const = 0;
};

struct ClassroomsPoolDeps {
    // Supplies the disposer for each area id.
    IDisposerRepository<AreaId>& _areaScopes;
    IAreaAttendanceModelPool& _attendances;
    IInteractableAreaModelPool& _interactableAreas;
    IUpgradeableAreaModelPool& _upgradeableAreas;
    IStatsAreaModelPool& _statsAreas;
};

class ClassroomsPool final : public IClassroomsPool, private ClassroomsPoolDeps {
public:
    using Deps = ClassroomsPoolDeps;
    explicit ClassroomsPool(Deps deps);

    ClassroomEntity& ClassroomById(AreaId id) override;
    const rx::ReadOnlyCollection<std::shared_ptr<ClassroomEntity>>& Classrooms() const override;

private:
    // Callback for _entities; calling it directly would bypass the repository and create the
    // area's models a second time.
    std::shared_ptr<ClassroomEntity> MakeEntity(AreaId id, IDisposer& scope);

    LazyRepository<AreaId, ClassroomEntity> _entities;
};

}  // namespace homeroom
