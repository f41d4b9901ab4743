#pragma once

#include <unordered_map>

#include "game/characters/stats/student_stat_kind.h"
#include "platform/base/guid.h"
#include "platform/rx/property.h"
#include "repositories/repository.h"

namespace homeroom {

/// One student's happiness and knowledge. They last as long as the level and are never saved.
class IStudentStatsStore {
public:
    virtual ~IStudentStatsStore() = default;

    virtual Guid Id() const = 0;
    virtual rx::ReadOnlyProperty<float> GetStat(StudentStatKind kind) const = 0;
    /// Does not clamp.
    virtual void SetStat(StudentStatKind kind, float value) = 0;
};

/// Every student who has a store comes to school on the next day, in this order.
class IStudentPersistenceRepository : public ILazyRepository<Guid, IStudentStatsStore> {};

class StudentStatsStore final : public IStudentStatsStore {
public:
    StudentStatsStore(Guid id, IDisposer&) : _id(id) {}

    Guid Id() const override { return _id; }
    rx::ReadOnlyProperty<float> GetStat(StudentStatKind kind) const override { return Stat(kind); }
    void SetStat(StudentStatKind kind, float value) override { Stat(kind).SetValue(value); }

private:
    const rx::Property<float>& Stat(StudentStatKind kind) const;

    Guid _id;
    mutable std::unordered_map<StudentStatKind, rx::Property<float>> _stats;
};

}  // namespace homeroom
