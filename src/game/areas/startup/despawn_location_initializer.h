#pragma once

#include "game/areas/startup/area_manager.h"

namespace homeroom {

class IInteractableAreaModelPool;
class IQuorvelAreasModel;

struct DespawnLocationInitializerDeps {
    IQuorvelAreasModel& _areas;
    IInteractableAreaModelPool& _interactableAreas;
};

/// Manages the exits, which have no points, no items and no texts.
class DespawnLocationInitializer final : public IAreaManager, private DespawnLocationInitializerDeps {
public:
    using Deps = DespawnLocationInitializerDeps;
    explicit DespawnLocationInitializer(Deps deps) : Deps(deps) {}

    bool CanHandle(AreaId id) const override;
    void InitializePreConstructed(AreaId id, DelayedTasks& delayedTasks) override;
    /// Throws `InvalidOperationException`.
    AreaDetails GetDetails(AreaId id) const override;
};

}  // namespace homeroom
