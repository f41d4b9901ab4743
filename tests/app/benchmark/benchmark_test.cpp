/*
 * Checks the measured frame rate and loading times against the simulated clock, with a flag of the
 * test's own standing for the game's state.
 */
#include "app/benchmark/benchmark_installer.h"
#include "app/benchmark/loading_time_measurement_service.h"
#include "app/benchmark/performance_metrics.h"
#include "support/scope_test.h"

namespace homeroom {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

struct GameState : IGameStateProvider {
    rx::ReadOnlyProperty<bool> Initialized() const override { return Flag; }
    rx::Property<bool> Flag;
};

class Benchmark : public ScopeTest {
protected:
    void SetUp() override {
        InstallBenchmark(_container);
        // The installed provider has to go before the container starts, so that the services watch
        // _state instead.
        _container.Unbind<IGameStateProvider>();
        _container.BindInstance(_state).As<IGameStateProvider>();
        _container.Start();
    }

    GameState _state;
};

TEST_F(Benchmark, TheFrameRateIsMeasuredWhileTimeRuns) {
    const auto& rates = Record<int>(Resolve<IFPSService>().CurrentFramesPerSecond());
    Wait(1);
    _loop.SetTimeScale(0);
    Wait(1);
    // Starts at 0 and settles at 60. Stopping the time adds no third value, so a pause does not
    // show as a rate of 0.
    EXPECT_THAT(rates, ElementsAre(0, 60));
}

TEST_F(Benchmark, EachLoadIsTimedFromItsOwnStart) {
    const auto& times = Record(Resolve<ILoadingTimeMeasurementService>().LoadingTimeMs());
    const auto& starts = Record(Resolve<ILoadingTimeMeasurementService>().LoadingStarted());
    for (const double seconds : {2.5, 1.0}) {
        _state.Flag.SetValue(false);
        Wait(seconds);
        _state.Flag.SetValue(true);
        Wait(5);
    }
    // The 5 s between the loads must not count: the second time is 1000 ms, not 6000.
    EXPECT_THAT(times, ElementsAre(FloatNear(2500, 40), FloatNear(1000, 40)));
    EXPECT_EQ(starts.size(), 1U);
}

}  // namespace
}  // namespace homeroom
