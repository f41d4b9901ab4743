#pragma once

#include <unordered_map>

#include "game/areas/ids/area_id.h"
#include "platform/di/deps.h"
#include "platform/rx/property.h"
#include "repositories/managed_repository.h"

namespace homeroom {

class IBehaviourTreeModel;
class IDailyCycleModel;
class IStudentsRepository;
struct StudentEntity;

/// Whether a period runs in an area, and who is there for it.
class IAreaAttendanceModel {
public:
    virtual ~IAreaAttendanceModel() = default;

    virtual AreaId Id() const = 0;
    /// From the next start of a day on, restarts the tree each morning and after each period.
    /// The tree has to last as long as the area.
    virtual void StartAttendanceBehaviourTree(IBehaviourTreeModel& tree) = 0;
    /// False releases the students who came for the period and reports its end, even if none was running.
    virtual void SetStateActive(bool isActive) = 0;
    virtual rx::ReadOnlyProperty<bool> IsPeriodActive() const = 0;
    virtual rx::Observable<> PeriodEnded() const = 0;
    virtual rx::ReadOnlyProperty<int> ManagedStudentsCount() const = 0;
    /// Those who have arrived and are ready.
    virtual const rx::ReadOnlyCollection<std::shared_ptr<StudentEntity>>& StudentsManaged() const = 0;
};

struct AreaAttendanceModelDeps {
    IStudentsRepository& _students;
    IDailyCycleModel& _dailyCycle;
};

class AreaAttendanceModel final : public IAreaAttendanceModel, private AreaAttendanceModelDeps {
public:
    using Deps = AreaAttendanceModelDeps;
    AreaAttendanceModel(Deps deps, AreaId id, IDisposer& disposer);

    AreaId Id() const override { return _id; }
    void StartAttendanceBehaviourTree(IBehaviourTreeModel& tree) override;
    void SetStateActive(bool isActive) override;
    rx::ReadOnlyProperty<bool> IsPeriodActive() const override { return _isPeriodActive; }
    rx::Observable<> PeriodEnded() const override { return _periodEnded; }
    rx::ReadOnlyProperty<int> ManagedStudentsCount() const override { return _managedCount; }
    const rx::ReadOnlyCollection<std::shared_ptr<StudentEntity>>& StudentsManaged() const override { return _managed; }

private:
    void Watch(const std::shared_ptr<StudentEntity>& student);
    void Forget(const std::shared_ptr<StudentEntity>& student);

    AreaId _id;
    IDisposer& _disposer;
    rx::Property<bool> _isPeriodActive;
    rx::Subject<> _periodEnded;
    rx::Collection<std::shared_ptr<StudentEntity>> _managed;
    rx::ReadOnlyProperty<int> _managedCount;
    rx::CompositeDisposable _watches;
    std::unordered_map<const StudentEntity*, rx::Disposable> _watchByStudent;
};

/// One model for each built classroom and facility.
class IAreaAttendanceModelPool {
public:
    virtual ~IAreaAttendanceModelPool() = default;

    virtual bool Contains(AreaId id) const = 0;
    virtual const rx::ReadOnlyCollection<std::shared_ptr<IAreaAttendanceModel>>& AreaAttendances() const = 0;
    /// Throws `ArgumentOutOfRangeException` for an area without one.
    virtual IAreaAttendanceModel& AreaAttendanceById(AreaId id) const = 0;
    virtual IAreaAttendanceModel& Create(AreaId id) = 0;
};

struct AreaAttendanceModelPoolDeps {
    IDisposerRepository<AreaId>& _areaScopes;
    di::Factory<AreaAttendanceModel, AreaId, IDisposer&> _factory;
};

class AreaAttendanceModelPool final : public IAreaAttendanceModelPool, private AreaAttendanceModelPoolDeps {
public:
    using Deps = AreaAttendanceModelPoolDeps;
    explicit AreaAttendanceModelPool(Deps deps);

    bool Contains(AreaId id) const override;
    const rx::ReadOnlyCollection<std::shared_ptr<IAreaAttendanceModel>>& AreaAttendances() const override;
    IAreaAttendanceModel& AreaAttendanceById(AreaId id) const override;
    IAreaAttendanceModel& Create(AreaId id) override;

private:
    ManagedRepository<AreaId, IAreaAttendanceModel> _models;
};

}  // namespace homeroom
