#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "game/characters/stats/student_stat_kind.h"
#include "platform/base/ordered_map.h"
#include "platform/rx/property.h"

namespace homeroom {

class IClassEntityRepository;
class IDailyCycleModel;
class IStudentData;
class IStudentPersistenceRepository;
class IStudentStatKindLists;

using KnowledgeAverages = OrderedMap<StudentStatKind, rx::ReadOnlyProperty<double>>;

class ITotalKnowledgeProvider {
public:
    virtual ~ITotalKnowledgeProvider() = default;

    /// For every subject, the mean over the students who began the day.
    virtual KnowledgeAverages MakeAverageSchoolKnowledge() const = 0;
};

struct TotalKnowledgeProviderDeps {
    IDisposer& _disposer;
    IDailyCycleModel& _dailyCycleModel;
    IClassEntityRepository& _classes;
    IStudentData& _studentData;
    IStudentPersistenceRepository& _studentStores;
    IStudentStatKindLists& _statKindLists;
};

/// It enrols the day's students as well: only those for whom it has made a store are spawned. So it listens for the
/// day's start from its construction on, ahead of everything that waits to be initialised.
class TotalKnowledgeProvider final : public ITotalKnowledgeProvider, private TotalKnowledgeProviderDeps {
public:
    using Deps = TotalKnowledgeProviderDeps;
    explicit TotalKnowledgeProvider(Deps deps);

    KnowledgeAverages MakeAverageSchoolKnowledge() const override;

private:
    void FollowStudents();
    std::vector<rx::ReadOnlyProperty<float>> StatsOfAllStudents(StudentStatKind kind) const;

    CustomLifecycle _dayLifecycle{_disposer};
    OrderedMap<StudentStatKind, rx::Property<double>> _averageSchoolKnowledge;
};

}  // namespace homeroom
