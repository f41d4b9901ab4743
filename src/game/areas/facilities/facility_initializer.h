#pragma once

#include "game/areas/interaction/interaction_point_model.h"
#include "game/areas/startup/area_manager.h"

namespace homeroom {

class ICafeteriaModel;
class IFacilitiesPool;
class IInteractableAreaModelPool;
class IInteractionPointUnlockedProvider;
class ILocalizationService;
class IQuorvelAreasModel;
class ISchoolAreaBehaviourFactory;
class Random;
class SchoolAreasView;
class ServingTableModel;
struct FacilitiesConfig;
struct SchoolAreasConfig;

/// The texts of the first school's teachers' room, which has no manager.
AreaDetails TeacherRoomDetails(const SchoolAreasConfig& descriptions);

struct FacilityInitializerDeps {
    IDisposer& _disposer;
    Random& _random;
    IQuorvelAreasModel& _areas;
    const SchoolAreasConfig& _descriptions;
    const FacilitiesConfig& _config;
    const SchoolAreasView& _views;
    IInteractableAreaModelPool& _interactableAreas;
    IInteractionPointUnlockedProvider& _unlockedProvider;
    ICafeteriaModel& _cafeteria;
    ServingTableModel& _servingTable;
    IFacilitiesPool& _facilities;
    ISchoolAreaBehaviourFactory& _behaviourFactory;
    ILocalizationService& _localization;
};

/// A facility's points open with its items' levels, and it works as soon as it is built.
class FacilityInitializer final : public IAreaManager, private FacilityInitializerDeps {
public:
    using Deps = FacilityInitializerDeps;
    explicit FacilityInitializer(Deps deps) : Deps(deps) {}

    bool CanHandle(AreaId id) const override;
    /// Shuffles the points, so that students spread over the room.
    void InitializePreConstructed(AreaId id, DelayedTasks& delayedTasks) override;
    void InitializePostConstructed(AreaId id, DelayedTasks& delayedTasks) override;
    AreaDetails GetDetails(AreaId id) const override;

private:
    InteractionPointSettings PointSettings(AreaItemId itemId, int index);
};

}  // namespace homeroom
