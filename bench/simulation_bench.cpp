#include <benchmark/benchmark.h>
#include <malloc.h>

#include "app/composition/game.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "platform/files/file_store.h"
#include "playtest/driver.h"
#include "tests/support/prepared_savegame.h"

namespace homeroom {
namespace {

constexpr double FramesPerSecond = 60;
constexpr int WarmUpDays = 2;

/// Plays until a day ends, and answers how many frames that took.
int PlayDay(playtest::Driver& driver) {
    const auto dayEnd = driver.Get<IDailyCycleModel>().EndDay().Take(1).Subscribe();
    int frames = 0;
    for (; !dayEnd.IsDisposed(); ++frames) {
        driver.RunFrames();
    }
    return frames;
}

double HeapKilobytes() {
    return static_cast<double>(mallinfo2().uordblks) / 1024;
}

/// Whole days of a fully built school without a window. The budget is 150 times real time, on a heap that stays level.
void SchoolDay(benchmark::State& state, SchoolId school) {
    playtest::Driver driver({}, MakeGame);
    files::DiskFileSystem(driver.DataFolder())
        .Write("savegame.json", PreparedSavegame().TutorialsDone().InSchool(school).FullyBuilt().ToJson());
    driver.Start();
    driver.Until("acceptButton");
    driver.Tap("acceptButton");
    driver.Until([&] { return driver.TryGet<IDailyCycleModel>(); });
    for (int day = 0; day < WarmUpDays; ++day) {
        PlayDay(driver);
    }

    const double heapBefore = HeapKilobytes();
    int frames = 0;
    for (auto _ : state) {
        frames += PlayDay(driver);
    }
    state.counters["times_real_time"] = {frames / FramesPerSecond, benchmark::Counter::kIsRate};
    state.counters["heap_growth_kb_a_day"] = {HeapKilobytes() - heapBefore, benchmark::Counter::kAvgIterations};
    if (!driver.Errors().Unexpected().empty()) state.SkipWithError("The game logged an error.");
    driver.Quit();
}
BENCHMARK_CAPTURE(SchoolDay, first, SchoolGlossary::FirstSchool)->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SchoolDay, second, SchoolGlossary::SecondSchool)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace homeroom
