/*
 * Creates the buses at start-up, lists their models for the rest of the game and gives the camera
 * one to follow. The list stays empty until Initialize has run, while the follow target is looked
 * up from the layout and the views on each call and doesn't need the list.
 */
#pragma once

#include "game/areas/buses/bus_model.h"
#include "game/areas/ids/area_id.h"
#include "platform/di/deps.h"
#include "repositories/disposer_repository.h"
#include "ui/camera/position_provider.h"

namespace homeroom {

class BusController;
class BusView;
class IFacilitiesPool;
class IQuorvelAreasModel;
class IUpgradeableAreaModelPool;
class SchoolAreasView;
struct BusLayout;
struct LevelLayout;

class IBusFollowTargetProvider {
public:
    virtual ~IBusFollowTargetProvider() = default;

    /// The bus that the first tutorial follows in. Only the first school has it.
    virtual PositionProvider BusViewFirstSchoolFollowTarget() const = 0;
};

struct BusInitializerDeps {
    IDisposerRepository<AreaId>& _areaScopes;
    IQuorvelAreasModel& _areas;
    IFacilitiesPool& _facilities;
    IUpgradeableAreaModelPool& _upgradeableAreas;
    const LevelLayout& _layout;
    const SchoolAreasView& _views;
    // Takes the stop's attendance for the end of the period, the bus's item for its number and
    // level, and the scope that ends its subscriptions.
    di::Factory<BusModel, IAreaAttendanceModel&, IUpgradeableAreaItemModel&, IDisposer&> _modelFactory;
    // The view is passed by value but the model by reference, so the model has to last as long as
    // the controller.
    di::Factory<BusController, IBusModel&, BusView, IDisposer&> _controllerFactory;
};

/// Makes a bus of each bus stop item for which the level has a route.
class BusInitializer final : public IBusModelPool,
                             public IBusFollowTargetProvider,
                             public IInitializable,
                             private BusInitializerDeps {
public:
    using Deps = BusInitializerDeps;
    explicit BusInitializer(Deps deps) : Deps(deps) {}
    void Initialize() override;

    // Refers to the live list, which shrinks when a stop's scope ends, so don't hold on to its
    // iterators.
    const std::vector<IBusModel*>& Buses() const override { return _buses; }
    PositionProvider BusViewFirstSchoolFollowTarget() const override;

private:
    void CreateBus(AreaId stop, const BusLayout& route);

    // Not owned here, in the order of creation: stop by stop, then route by route.
    std::vector<IBusModel*> _buses;
};

}  // namespace homeroom
