#include <benchmark/benchmark.h>

#include "app/composition/game.h"
#include "bench/full_school.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "playtest/driver.h"

namespace homeroom::bench {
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

void StartSchool(playtest::Driver& driver, SchoolId school, int daysPlayed) {
    WriteFullSchool(driver.DataFolder(), school);
    driver.Start();
    driver.Until([&] { return IsPlayable(driver.Engine()); });
    for (int day = 0; day < daysPlayed; ++day)
        PlayDay(driver);
}

void Finish(benchmark::State& state, playtest::Driver& driver) {
    if (!driver.Errors().Unexpected().empty()) state.SkipWithError("The game logged an error.");
    driver.Quit();
}

/// Whole days of a fully built school without a window.
void SchoolDay(benchmark::State& state, SchoolId school) {
    playtest::Driver driver({}, MakeGame);
    StartSchool(driver, school, WarmUpDays);
    int frames = 0;
    for (auto _ : state)
        frames += PlayDay(driver);
    state.counters["times_real_time"] = {frames / FramesPerSecond, benchmark::Counter::kIsRate};
    Finish(state, driver);
}
BENCHMARK_CAPTURE(SchoolDay, first, SchoolGlossary::FirstSchool)->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SchoolDay, second, SchoolGlossary::SecondSchool)->Iterations(8)->Unit(benchmark::kMillisecond);

/// Memory from the end of day 10 to the end of day 100.
void HundredDays(benchmark::State& state) {
    playtest::Driver driver({}, MakeGame);
    StartSchool(driver, SchoolGlossary::FirstSchool, 10);
    const double heap = HeapMegabytes();
    const double resident = ResidentMegabytes();
    for (auto _ : state)
        PlayDay(driver);
    state.counters["heap_mb"] = heap;
    state.counters["heap_growth_percent"] = 100 * (HeapMegabytes() / heap - 1);
    state.counters["resident_mb"] = resident;
    state.counters["resident_growth_percent"] = 100 * (ResidentMegabytes() / resident - 1);
    Finish(state, driver);
}
BENCHMARK(HundredDays)->Iterations(90)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace homeroom::bench
