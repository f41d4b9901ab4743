/*
 * Binds the shared basic services to the interfaces under which other code resolves them.
 */
#include "core/core_installer.h"

#include "core/events/dispatcher.h"
#include "core/events/event_bus.h"
#include "core/logging/logger.h"
#include "core/random/random_range_provider.h"
#include "core/time/application_time.h"
#include "platform/di/container.h"
#include "platform/loop/loop.h"

namespace homeroom {

void InstallCore(di::Container& container) {
    container.Bind<Logger>().As<IMVPLogger>();
    container.Bind<ReactiveDispatcher>().As<IDispatcher>();
    container.Bind<ReactiveEventBus>().As<IEventBus>();
    container.Bind<EngineTime>().As<IApplicationTime>();
    // Hands out the loop's own generator, not a copy. Its users draw from one sequence, so an
    // extra draw in one place changes the numbers that others get.
    container.BindReference([](di::Container& scope) -> Random& { return scope.Resolve<Loop>().SharedRandom(); });
    container.Bind<RandomRangeProviderService>().As<IRandomRangeProvider>();
}

}  // namespace homeroom
