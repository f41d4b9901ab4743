/*
 * Binds the services that measure frame rate, memory, pauses and loading time to their interfaces.
 */
#include "app/benchmark/benchmark_installer.h"

#include "app/benchmark/loading_time_measurement_service.h"
#include "app/benchmark/performance_metrics.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallBenchmark(di::Container& container) {
    container.Bind<FPSService>().As<IFPSService>();
    container.Bind<PerformanceMetricProvider>().As<IPerformanceMetricProvider>();
    container.Bind<AppPausedCounter>().As<IAppPausedCounter>();
    // One binding serves both interfaces, so the flag that the updater sets is the one that the
    // loading time measurement watches.
    container.Bind<GameInitializedService>().As<IGameStateProvider, IGameStateUpdater>();
    container.Bind<LoadingTimeMeasurementService>().As<ILoadingTimeMeasurementService>();
}

}  // namespace homeroom
