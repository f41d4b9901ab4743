#pragma once

#include <string>

#include "game/characters/stats/student_stat_kind.h"
#include "game/school_day/ids/school_id.h"
#include "platform/base/guid.h"
#include "platform/base/ordered_map.h"
#include "platform/rx/property.h"
#include "repositories/repository.h"

namespace homeroom {

struct SchoolCollectionSavegame;
struct SchoolSavegame;

/// The saved state of any school, whether or not it is being played.
class ISchoolPersistence {
public:
    virtual ~ISchoolPersistence() = default;

    virtual SchoolId Id() const = 0;
    virtual rx::ReadOnlyProperty<bool> IsUnlocked() const = 0;
    virtual double Reputation() const = 0;
    virtual void Unlock() = 0;
    /// The teacher starts without a classroom. Does nothing if the school already has one with that id.
    virtual void AddTeacherOnInactiveSchool(Guid id, bool isPremium, std::string name, int visualVariance,
                                            OrderedMap<StudentStatKind, int> stats) = 0;
    virtual bool HasTeacher(Guid id) const = 0;
};

/// Asking for a school gives it a record, if it has none.
class ISchoolPersistenceRepository : public ILazyRepository<SchoolId, ISchoolPersistence> {};

struct SchoolPersistenceDeps {
    SchoolCollectionSavegame& _collection;
};

class SchoolPersistence final : public ISchoolPersistence {
public:
    using Deps = SchoolPersistenceDeps;
    SchoolPersistence(Deps deps, SchoolId id, IDisposer& disposer);

    SchoolId Id() const override { return _id; }
    rx::ReadOnlyProperty<bool> IsUnlocked() const override { return _isUnlocked; }
    double Reputation() const override;
    void Unlock() override { _isUnlocked.SetValue(true); }
    void AddTeacherOnInactiveSchool(Guid id, bool isPremium, std::string name, int visualVariance,
                                    OrderedMap<StudentStatKind, int> stats) override;
    bool HasTeacher(Guid id) const override;

private:
    SchoolId _id;
    SchoolSavegame& _savegame;
    rx::Property<bool> _isUnlocked;
};

}  // namespace homeroom
