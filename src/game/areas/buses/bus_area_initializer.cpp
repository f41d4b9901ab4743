/*
 * Sets up bus stops by handing them to the facility initializer and adding a happiness model.
 */
#include "game/areas/buses/bus_area_initializer.h"

#include "game/areas/buses/bus_area_happiness_model.h"
#include "game/areas/facilities/facility_initializer.h"
#include "game/areas/startup/areas_model.h"

namespace homeroom {

bool BusAreaInitializer::CanHandle(AreaId id) const {
    return Contains(_areas.BusStops(), id);
}

// Runs both facility stages back to back with the same task list, so the stop doesn't wait for
// construction to get its second stage.
void BusAreaInitializer::InitializePreConstructed(AreaId id, DelayedTasks& delayedTasks) {
    _facilityInitializer.InitializePreConstructed(id, delayedTasks);
    _facilityInitializer.InitializePostConstructed(id, delayedTasks);
    _happinessModels.Create(id);
}

AreaDetails BusAreaInitializer::GetDetails(AreaId id) const {
    return _facilityInitializer.GetDetails(id);
}

}  // namespace homeroom
