/*
 * Binds one class under two interfaces, for the list of buses and for the camera's target.
 */
#include "game/areas/buses/bus_installer.h"

#include "game/areas/buses/bus_initializer.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallBuses(di::Container& container) {
    container.Bind<BusInitializer>().As<IBusModelPool, IBusFollowTargetProvider>();
}

}  // namespace homeroom
