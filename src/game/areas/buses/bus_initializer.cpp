/*
 * Creates a bus for each pair of bus stop and route in the level layout, with its view, model and
 * controller. All three hang on the stop's area, so the areas, their facilities and their item
 * models have to exist before Initialize runs.
 */
#include "game/areas/buses/bus_initializer.h"

#include "core/lifetime/disposer.h"
#include "game/areas/buses/bus_controller.h"
#include "game/areas/facilities/facilities_pool.h"
#include "game/areas/startup/areas_model.h"
#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/areas/views/school_areas_view.h"
#include "platform/text/format.h"

namespace homeroom {

void BusInitializer::Initialize() {
    for (const AreaId stop : _areas.BusStops()) {
        for (const BusLayout& route : _layout.Spawns.Buses) {
            CreateBus(stop, route);
        }
    }
}

PositionProvider BusInitializer::BusViewFirstSchoolFollowTarget() const {
    // Takes the first route of the layout, so the layout needs at least one.
    const AreaItemId firstBus(_layout.Spawns.Buses.front().Id, AreaGlossary::BusStop);
    return TransformPositionProvider(_views.GetAreaView(firstBus.AreaId).ItemView(firstBus).Root());
}

void BusInitializer::CreateBus(AreaId stop, const BusLayout& route) {
    const AreaItemId itemId(route.Id, stop);
    auto* item = _upgradeableAreas.UpgradeableAreaById(stop).ItemById(itemId);
    // A route without a matching item stops the start-up with an error that names both, instead of
    // leaving a bus out unnoticed.
    if (!item) throw ContentException(text::Format("Bus {0} is missing in the item table of {1}", route.Id, stop));

    const BusView view(_views.GetAreaView(stop).ItemView(itemId).Root());
    // Parked before the controller exists, since that moves the bus only when a state calls for
    // it.
    view.Place(route.Parking);
    IDisposer& scope = _areaScopes.DisposerById(stop);
    IBusModel* model = _modelFactory.Create(_facilities.FacilityById(stop).AttendanceModel, *item, scope).get();
    _controllerFactory.Create(*model, view, scope);
    _buses.push_back(model);
    // The list holds plain pointers, so a bus has to leave it when its stop's scope ends.
    OnDisposal(scope, [this, model] { std::erase(_buses, model); });
}

}  // namespace homeroom
