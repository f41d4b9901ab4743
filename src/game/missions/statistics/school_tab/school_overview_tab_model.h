#pragma once

#include "game/characters/stats/student_stat_kind.h"
#include "game/school_day/ids/class_id.h"
#include "platform/base/ordered_map.h"
#include "platform/rx/property.h"

namespace homeroom {

class IClassEntityRepository;
class IStudentData;
class IStudentPersistenceRepository;
class IStudentStatKindLists;

struct SchoolOverviewTabModelDeps {
    IStudentPersistenceRepository& _stores;
    IClassEntityRepository& _classes;
    IStudentStatKindLists& _statKindLists;
    IStudentData& _studentData;
};

/// The averages of the classes that exist when it is made. They follow the students' stats until the disposer ends.
class SchoolOverviewTabModel final : private SchoolOverviewTabModelDeps {
public:
    using Deps = SchoolOverviewTabModelDeps;
    using Average = rx::ReadOnlyProperty<double>;
    SchoolOverviewTabModel(Deps deps, IDisposer& disposer);

    /// Every class weighs the same, whatever its size.
    OrderedMap<StudentStatKind, Average> AverageStudentStatByStatKind;
    OrderedMap<StudentStatKind, OrderedMap<ClassId, Average>> AverageClassStatValueByStatKind;

private:
    Average ClassAverage(ClassId id, StudentStatKind kind, IDisposer& disposer) const;
};

}  // namespace homeroom
