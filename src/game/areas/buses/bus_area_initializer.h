#pragma once

#include "game/areas/startup/area_manager.h"

namespace homeroom {

class FacilityInitializer;
class IBusAreaHappinessModelRepository;
class IQuorvelAreasModel;

struct BusAreaInitializerDeps {
    IQuorvelAreasModel& _areas;
    FacilityInitializer& _facilityInitializer;
    IBusAreaHappinessModelRepository& _happinessModels;
};

/// A bus stop is a facility that works from the start, built or not.
class BusAreaInitializer final : public IAreaManager, private BusAreaInitializerDeps {
public:
    using Deps = BusAreaInitializerDeps;
    explicit BusAreaInitializer(Deps deps) : Deps(deps) {}

    bool CanHandle(AreaId id) const override;
    void InitializePreConstructed(AreaId id, DelayedTasks& delayedTasks) override;
    AreaDetails GetDetails(AreaId id) const override;
};

}  // namespace homeroom
