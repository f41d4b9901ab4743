#include <benchmark/benchmark.h>

#include "platform/widgets/stage.h"
#include "playtest/driver.h"

namespace homeroom {
namespace {

/// What a frame without a window costs before any game logic, with a HUD and a panel up. The budget is 40 µs.
void WindowlessFrame(benchmark::State& state) {
    playtest::Driver driver({}, {});
    driver.Start();
    auto& stage = driver.Get<widgets::Stage>();
    const widgets::View hud(stage.Load("gallery/HudGallery.qml"));
    const widgets::View sheet(stage.Load("gallery/SheetGallery.qml"));
    driver.Wait(1);
    for (auto _ : state) {
        driver.RunFrames();
    }
}
BENCHMARK(WindowlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace homeroom
