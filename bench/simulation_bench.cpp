/*
 * Runs the game without a window, as fast as it will go, to measure its speed and the growth of
 * its memory. Each benchmark starts a fully built school, warms it up outside the timing, and then
 * repeats a day or a round of reloads. At the end, Finish turns any unexpected error in the log
 * into a failed benchmark and quits the game.
 */
#include <benchmark/benchmark.h>

#include "app/composition/game.h"
#include "app/scenes/scene_management_service.h"
#include "bench/full_school.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "playtest/driver.h"

namespace homeroom::bench {
namespace {

constexpr double FramesPerSecond = 60;
constexpr int WarmUpDays = 2;

/// Plays until a day ends, and answers how many frames that took.
int PlayDay(playtest::Driver& driver) {
    // Take(1) ends the subscription with the first event, and the loop below watches for that.
    // Counting starts wherever the day stands at the call.
    const auto dayEnd = driver.Get<IDailyCycleModel>().EndDay().Take(1).Subscribe();
    int frames = 0;
    for (; !dayEnd.IsDisposed(); ++frames) {
        driver.RunFrames();
    }
    return frames;
}

// With `daysPlayed` 0 it returns as soon as the level is playable.
void StartSchool(playtest::Driver& driver, SchoolId school, int daysPlayed) {
    WriteFullSchool(driver.DataFolder(), school);
    driver.Start();
    driver.Until([&] { return IsPlayable(driver.Engine()); });
    for (int day = 0; day < daysPlayed; ++day) {
        PlayDay(driver);
    }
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
    for (auto _ : state) {
        frames += PlayDay(driver);
    }
    // A rate is divided by the measured time: 36000 frames are 600 seconds of play, and if they
    // took 3 seconds the counter shows 200.
    state.counters["times_real_time"] = {frames / FramesPerSecond, benchmark::Counter::kIsRate};
    Finish(state, driver);
}
BENCHMARK_CAPTURE(SchoolDay, first, SchoolGlossary::FirstSchool)->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SchoolDay, second, SchoolGlossary::SecondSchool)->Iterations(8)->Unit(benchmark::kMillisecond);

// The caller warms up first, because the baseline is read right here. A heap that goes from 100 to
// 105 MB is reported as a growth of 5 percent.
void MeasureGrowth(benchmark::State& state, const std::function<void()>& iteration) {
    const double heap = HeapMegabytes();
    const double resident = ResidentMegabytes();
    for (auto _ : state) {
        iteration();
    }
    state.counters["heap_mb"] = heap;
    state.counters["heap_growth_percent"] = 100 * (HeapMegabytes() / heap - 1);
    state.counters["resident_mb"] = resident;
    state.counters["resident_growth_percent"] = 100 * (ResidentMegabytes() / resident - 1);
}

/// Memory from the end of day 10 to the end of day 100.
void HundredDays(benchmark::State& state) {
    playtest::Driver driver({}, MakeGame);
    StartSchool(driver, SchoolGlossary::FirstSchool, 10);
    MeasureGrowth(state, [&] { PlayDay(driver); });
    Finish(state, driver);
}
// The count decides the span that is measured: 90 days on top of the 10 that StartSchool has
// played.
BENCHMARK(HundredDays)->Iterations(90)->Unit(benchmark::kMillisecond);

void ReloadWithAPanelOpen(playtest::Driver& driver) {
    for (const auto reload : {&ISceneManagementService::ReloadGameScene, &ISceneManagementService::ReloadSavegame}) {
        // The second pass starts from a freshly reloaded level, so the button has to be waited for
        // again.
        driver.Until("shopButton");
        driver.Tap("shopButton");
        // Gives the panel time to open, so that the reload has to tear it down.
        driver.Wait(0.5);
        (driver.Get<ISceneManagementService>().*reload)();
        driver.Until([&] { return IsPlayable(driver.Engine()); });
    }
    driver.Wait(1);
}

/// Memory over a hundred reloads of the level and as many of the savegame.
void Reloads(benchmark::State& state) {
    constexpr int WarmUpRounds = 10;
    playtest::Driver driver({}, MakeGame);
    StartSchool(driver, SchoolGlossary::FirstSchool, 0);
    for (int round = 0; round < WarmUpRounds; ++round) {
        ReloadWithAPanelOpen(driver);
    }
    MeasureGrowth(state, [&] { ReloadWithAPanelOpen(driver); });
    Finish(state, driver);
}
// Each iteration reloads twice, once in each way.
BENCHMARK(Reloads)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace homeroom::bench
