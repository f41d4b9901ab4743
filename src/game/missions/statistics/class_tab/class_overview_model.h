/*
 * Holds what the class page shows, as properties that can be read at any time instead of as copied
 * numbers.
 */
#pragma once

#include "game/characters/stats/student_stat_kind.h"
#include "game/school_day/ids/class_id.h"
#include "platform/base/guid.h"
#include "platform/base/ordered_map.h"
#include "platform/rx/property.h"

namespace homeroom {

class IStudentData;
class IStudentPersistenceRepository;
class IStudentStatKindLists;

using StatsByKind = OrderedMap<StudentStatKind, rx::ReadOnlyProperty<float>>;

struct ClassOverviewModelDeps {
    IStudentPersistenceRepository& _stores;
    IStudentData& _studentData;
    IStudentStatKindLists& _statKindLists;
};

/// One class's live figures.
struct ClassOverviewModel {
    using Deps = ClassOverviewModelDeps;
    // The averages are tied to `disposer`, so it has to last as long as they are read.
    ClassOverviewModel(Deps deps, homeroom::ClassId id, IDisposer& disposer);

    // The member hides its type's name, hence the namespace in front.
    homeroom::ClassId ClassId;
    /// In the order of the roster.
    OrderedMap<Guid, StatsByKind> StatsByStudent;
    StatsByKind AverageByStatKind;
};

}  // namespace homeroom
