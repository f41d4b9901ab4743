/*
 * Binds one clock class twice, as the local and as the UTC service, without waiting for a first
 * use.
 */
#include "app/time/time_installer.h"

#include "app/time/time_service.h"

namespace homeroom {

void InstallTimeServices(di::Container& container) {
    container.Bind<TimeService>(DateTimeType::Local).As<ILocalTimeService>().NonLazy();
    container.Bind<TimeService>(DateTimeType::Utc).As<IUtcTimeService>().NonLazy();
}

}  // namespace homeroom
