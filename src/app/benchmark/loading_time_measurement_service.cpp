/*
 * Measures loads in a loop: MeasureLoadFrom waits for the game to be ready, and AwaitNextLoad
 * waits until it no longer is.
 */
#include "app/benchmark/loading_time_measurement_service.h"

#include "app/benchmark/performance_metrics.h"
#include "core/reactive/reactive_property_extensions.h"
#include "platform/loop/loop.h"

namespace homeroom {

void LoadingTimeMeasurementService::Initialize() {
    MeasureLoadFrom(0);
}

void LoadingTimeMeasurementService::MeasureLoadFrom(float startMs) {
    // Take(1) ends the chain after one frame end; without it, each later frame would report again.
    IfTrue(_gameStateProvider.Initialized())
        .SelectMany([this] { return _loop.On(Phase::Destruction); })
        .Take(1)
        .Subscribe([this, startMs] {
            _loadingTimeMs.OnNext(_performanceMetricProvider.GetMillisecondsSinceStart() - startMs);
            AwaitNextLoad();
        })
        .AddTo(_disposer);
}

void LoadingTimeMeasurementService::AwaitNextLoad() {
    // Waiting for false first matters: the flag is still true after a load, and measuring again at
    // once would report a load that never took place.
    IfFalse(_gameStateProvider.Initialized())
        .Take(1)
        .Subscribe([this] {
            _loadingStarted.OnNext();
            // A load that starts at 42000 ms and ends at 45500 ms is reported as 3500.
            MeasureLoadFrom(_performanceMetricProvider.GetMillisecondsSinceStart());
        })
        .AddTo(_disposer);
}

}  // namespace homeroom
