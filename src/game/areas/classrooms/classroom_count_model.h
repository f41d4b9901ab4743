#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "game/school_day/schedules/classroom_count.h"
#include "platform/di/scope.h"
#include "platform/rx/property.h"

namespace homeroom {

class IConstructableAreaModelRepository;
class IQuorvelAreasModel;
class ITutorialPoolPersistence;

inline constexpr int StudentsPerClassroom = 9;

/// The classrooms that the school day plans with: the initial ones, and those that have ever had a teacher.
class IClassroomCountModel {
public:
    virtual ~IClassroomCountModel() = default;

    /// Zero until the first tutorial is completed.
    virtual rx::ReadOnlyProperty<homeroom::ClassroomCount> ClassroomCount() const = 0;
};

struct ClassroomCountModelDeps {
    IDisposer& _disposer;
    IQuorvelAreasModel& _areas;
    IConstructableAreaModelRepository& _constructions;
    ITutorialPoolPersistence& _tutorials;
};

class ClassroomCountModel final : public IClassroomCountModel, public IInitializable, private ClassroomCountModelDeps {
public:
    using Deps = ClassroomCountModelDeps;
    explicit ClassroomCountModel(Deps deps) : Deps(deps) {}
    void Initialize() override;

    rx::ReadOnlyProperty<homeroom::ClassroomCount> ClassroomCount() const override { return _count; }

private:
    void Recount();

    rx::Property<homeroom::ClassroomCount> _count;
    CustomLifecycle _functionalWatch{_disposer};
};

}  // namespace homeroom
