#pragma once

#include <string>

#include "game/areas/ids/area_id.h"
#include "game/characters/stats/student_stat_kind.h"
#include "platform/base/guid.h"
#include "platform/base/ordered_map.h"
#include "platform/di/deps.h"
#include "platform/rx/property.h"
#include "repositories/managed_repository.h"

namespace homeroom {

class ICharacterNamesDataPool;
class IProgressModel;
struct StaffCollectionSavegame;
struct StaffConfig;
struct StaffSavegame;

/// One teacher. Every change is written to the savegame at once.
class IStaffPersistence {
public:
    virtual ~IStaffPersistence() = default;

    virtual Guid Id() const = 0;
    /// `AreaGlossary::None` for a teacher without a classroom.
    virtual rx::Property<AreaId> AssignedArea() const = 0;
    virtual rx::Property<int> VisualVariant() const = 0;
    virtual rx::Property<bool> IsPremium() const = 0;
    /// Generated when it is first read.
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual const OrderedMap<StudentStatKind, int>& StatBonusLevels() const = 0;
    virtual void SetStatModifier(StudentStatKind kind, int value) = 0;
};

/// The current school's teachers.
class IStaffPersistenceRepository {
public:
    virtual ~IStaffPersistenceRepository() = default;

    /// Loads the stored teachers. A school that has none of its own gets its first.
    virtual void SetupInitialStaff() = 0;
    /// Throws `CommonRepositoriesException` if the school has that teacher already.
    virtual IStaffPersistence& Create(Guid id, AreaId assignedAreaId, int visualVariant) = 0;
    virtual void RemoveStaff(Guid id) = 0;

    virtual bool Contains(Guid id) const = 0;
    virtual IStaffPersistence& ById(Guid id) const = 0;
    /// Null for an area without a teacher.
    virtual IStaffPersistence* ByAssignedArea(AreaId areaId) const = 0;
    virtual const rx::ReadOnlyCollection<std::shared_ptr<IStaffPersistence>>& Elements() const = 0;

    /// Keeps the premium teachers and staffs the first classroom. Only the records change: the level is about to end.
    virtual void ResetCurrentTeachersBecauseOfPrestigeIncrease() = 0;
};

struct StaffPersistenceDeps {
    const StaffConfig& _config;
    di::Lazy<ICharacterNamesDataPool> _names;
};

class StaffPersistence final : public IStaffPersistence, private StaffPersistenceDeps {
public:
    using Deps = StaffPersistenceDeps;
    StaffPersistence(Deps deps, Guid id, StaffSavegame& savegame, IDisposer& disposer);

    Guid Id() const override { return _id; }
    rx::Property<AreaId> AssignedArea() const override { return _assignedArea; }
    rx::Property<int> VisualVariant() const override { return _visualVariant; }
    rx::Property<bool> IsPremium() const override { return _isPremium; }
    const std::string& Name() const override;
    void SetName(std::string name) override;
    const OrderedMap<StudentStatKind, int>& StatBonusLevels() const override;
    void SetStatModifier(StudentStatKind kind, int value) override;

private:
    Guid _id;
    StaffSavegame& _savegame;
    rx::Property<AreaId> _assignedArea;
    rx::Property<int> _visualVariant;
    rx::Property<bool> _isPremium;
};

struct StaffPersistenceRepositoryDeps {
    IDisposer& _disposer;
    StaffCollectionSavegame& _savegame;
    const StaffConfig& _config;
    IProgressModel& _progressModel;
    di::Factory<StaffPersistence, Guid, StaffSavegame&, IDisposer&> _factory;
};

class StaffPersistenceRepository final : public IStaffPersistenceRepository, private StaffPersistenceRepositoryDeps {
public:
    using Deps = StaffPersistenceRepositoryDeps;
    explicit StaffPersistenceRepository(Deps deps) : Deps(deps) {}

    void SetupInitialStaff() override;
    IStaffPersistence& Create(Guid id, AreaId assignedAreaId, int visualVariant) override;
    void RemoveStaff(Guid id) override;
    bool Contains(Guid id) const override { return _staff.Contains(id); }
    IStaffPersistence& ById(Guid id) const override { return _staff.ById(id); }
    IStaffPersistence* ByAssignedArea(AreaId areaId) const override;
    const rx::ReadOnlyCollection<std::shared_ptr<IStaffPersistence>>& Elements() const override {
        return _staff.Elements();
    }
    void ResetCurrentTeachersBecauseOfPrestigeIncrease() override;

private:
    IStaffPersistence& Load(Guid id);
    bool HasTeacherOfItsOwn() const;
    void StoreFirstTeacher();

    DisposerRepository<Guid> _scopes{_disposer};
    ManagedRepository<Guid, IStaffPersistence> _staff{_scopes};
};

}  // namespace homeroom
