#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class ConstructableAreaViews;
class IDecoratedAreaModelRepository;
class IQuorvelAreasModel;
class ITutorialPoolPersistence;
class SchoolAreasView;

struct TeacherRoomInitializerDeps {
    IDisposer& _disposer;
    ITutorialPoolPersistence& _tutorials;
    IQuorvelAreasModel& _areas;
    SchoolAreasView& _schoolAreasView;
    ConstructableAreaViews& _constructableViews;
    IDecoratedAreaModelRepository& _decoratedAreas;
};

/// The teachers' room is a building site until the staff tutorial has built it.
class TeacherRoomInitializer final : public IInitializable, private TeacherRoomInitializerDeps {
public:
    using Deps = TeacherRoomInitializerDeps;
    explicit TeacherRoomInitializer(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

}  // namespace homeroom
