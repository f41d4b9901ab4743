/*
 * Declares the daily routine of one staff member and the repository that keeps such routines by
 * id. The interface shows callers the id and the behaviours, while the choice of workplace and the
 * timing of the release stay private to the model.
 */
#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "game/areas/ids/area_id.h"
#include "platform/base/guid.h"
#include "repositories/repository.h"

namespace homeroom {

class ICharacterModel;
class ICharacterModelRepository;
class IDailyCycleModel;
class IGameTimeProvider;
class IQuorvelSchedule;
class IStaffBehaviourFactory;
class IStaffBehaviourWrapper;
class IStaffPersistenceRepository;
struct SchoolAreasConfig;

class IStaffBehaviourModel {
public:
    virtual ~IStaffBehaviourModel() = default;

    virtual Guid EntityId() const = 0;
    virtual IStaffBehaviourWrapper& Behaviours() const = 0;
};

class IStaffBehaviourModelRepository : public IManagedRepository<Guid, IStaffBehaviourModel> {};

// Held by reference, so these services must outlive each model built from them.
struct StaffBehaviourModelDeps {
    IStaffBehaviourFactory& _behaviourFactory;
    ICharacterModelRepository& _characterModels;
    IStaffPersistenceRepository& _teachers;
    const SchoolAreasConfig& _areasConfig;
    IQuorvelSchedule& _schedule;
    IGameTimeProvider& _gameTimeProvider;
    IDailyCycleModel& _dailyCycleModel;
};

/// Sends a teacher or cook to work, and home after the day's last class.
class StaffBehaviourModel final : public IStaffBehaviourModel, private StaffBehaviourModelDeps {
public:
    using Deps = StaffBehaviourModelDeps;
    StaffBehaviourModel(Deps deps, Guid id, IDisposer& disposer);

    Guid EntityId() const override { return _id; }
    IStaffBehaviourWrapper& Behaviours() const override { return _behaviours; }

private:
    AreaId WorkArea() const;
    void StartDay();
    void ScheduleLastRelease();

    Guid _id;
    ICharacterModel& _character;
    IStaffBehaviourWrapper& _behaviours;
    // Worked out once from _id and the dependencies, so it must be declared after _id. A later
    // change of classroom does not reach it.
    AreaId _areaId;
    // Holds the pending release timer. Resetting it cancels yesterday's timer before a new one is
    // set.
    CustomLifecycle _release;
};

}  // namespace homeroom
