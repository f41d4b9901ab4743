#pragma once

#include "game/school_day/schedules/classroom_count.h"
#include "platform/di/deps.h"

namespace homeroom {

class IClassEntityRepository;
class IClassroomCountModel;
class IProgressModel;

struct SchoolClassInitializerDeps {
    IDisposer& _disposer;
    IClassroomCountModel& _classroomCountModel;
    IClassEntityRepository& _classEntityRepository;
    IProgressModel& _progressModel;
};

/// Founds a class for every classroom in use, and at least one. A class is never given up.
class SchoolClassInitializer final : public IInitializable, private SchoolClassInitializerDeps {
public:
    using Deps = SchoolClassInitializerDeps;
    explicit SchoolClassInitializer(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void CreateClasses(ClassroomCount count);
};

}  // namespace homeroom
