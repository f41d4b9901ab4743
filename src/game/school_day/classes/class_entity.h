#pragma once

#include "game/school_day/ids/class_id.h"
#include "repositories/repository.h"

namespace homeroom {

/// A group of students that goes through the day together.
class IClassEntity {
public:
    virtual ~IClassEntity() = default;

    virtual ClassId Id() const = 0;
};

class ClassEntity final : public IClassEntity {
public:
    ClassEntity(ClassId id, IDisposer&) : _id(id) {}

    ClassId Id() const override { return _id; }

private:
    ClassId _id;
};

/// The current school's classes, in the order of their numbers.
class IClassEntityRepository : public IManagedRepository<ClassId, IClassEntity> {};

}  // namespace homeroom
