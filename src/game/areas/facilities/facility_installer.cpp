/*
 * Registers the facility code with the dependency container: the two initializers, the pool, the
 * models, a view factory and a display controller. Most of the classes are bound under an
 * interface, so that users need not name the concrete type.
 */
#include "game/areas/facilities/facility_installer.h"

#include "core/views/view_bindings.h"
#include "game/areas/buses/bus_area_happiness_model.h"
#include "game/areas/buses/bus_area_initializer.h"
#include "game/areas/cafeteria/cafeteria_model.h"
#include "game/areas/cafeteria/serving_table_display.h"
#include "game/areas/cafeteria/serving_table_model.h"
#include "game/areas/facilities/facilities_pool.h"
#include "game/areas/facilities/facility_initializer.h"
#include "game/areas/wc/wc_model.h"
#include "repositories/repository_bindings.h"

namespace homeroom {

void InstallFacilities(di::Container& container) {
    // `FacilityInitializer` below is bound to `IAreaManager` as well, so this interface has two
    // implementations from here alone.
    container.Bind<BusAreaInitializer>().As<IAreaManager>();
    BindManagedRepository<IBusAreaHappinessModelRepository, BusAreaHappinessModel>(container);
    container.Bind<FacilityInitializer>().As<IAreaManager>();
    container.Bind<FacilitiesPool>().As<IFacilitiesPool>();
    container.Bind<WcModel>().As<IWcModel>();
    container.Bind<CafeteriaModel>().As<ICafeteriaModel>();
    container.Bind<ServingTableModel>();
    BindViewFactory<CookSpeedDisplayView>(container);
    container.Bind<CafeteriaServingTableDisplayController>();
}

}  // namespace homeroom
