#pragma once

#include "game/areas/startup/area_manager.h"

namespace homeroom {

class IClassroomsPool;
class IInteractableAreaModelPool;
class ILocalizationService;
class IQuorvelAreasModel;
class ISchoolAreaBehaviourFactory;
class SchoolAreasView;
struct SchoolAreasConfig;

struct ClassroomInitializerDeps {
    IQuorvelAreasModel& _areas;
    const SchoolAreasConfig& _descriptions;
    const SchoolAreasView& _views;
    IInteractableAreaModelPool& _interactableAreas;
    IClassroomsPool& _classrooms;
    ISchoolAreaBehaviourFactory& _behaviourFactory;
    ILocalizationService& _localization;
};

/// A classroom has its seats from the start, its models once it is built, and lessons once it has had a teacher.
class ClassroomInitializer final : public IAreaManager, private ClassroomInitializerDeps {
public:
    using Deps = ClassroomInitializerDeps;
    explicit ClassroomInitializer(Deps deps) : Deps(deps) {}

    bool CanHandle(AreaId id) const override;
    void InitializePreConstructed(AreaId id, DelayedTasks& delayedTasks) override;
    void InitializePostConstructed(AreaId id, DelayedTasks& delayedTasks) override;
    void InitializeAfterStaffed(AreaId id, DelayedTasks& delayedTasks) override;
    AreaDetails GetDetails(AreaId id) const override;
};

}  // namespace homeroom
