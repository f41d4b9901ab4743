/*
 * Prepares the data folder from which a benchmark starts its game, tells when that game can be
 * measured, and reads the clocks and memory figures. The three clocks share one conversion to
 * milliseconds and have different starting points, so only differences within one clock, or
 * lengths of time, can be compared.
 */
#include "bench/full_school.h"

#include <ctime>

#include "app/application/application_service.h"
#include "platform/device/heap.h"
#include "platform/di/container.h"
#include "platform/files/file_store.h"
#include "platform/host/engine.h"
#include "platform/host/scene_loader.h"
#include "tests/support/prepared_savegame.h"

namespace homeroom::bench {
namespace {

constexpr double BytesPerMegabyte = 1 << 20;

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

void WriteFullSchool(const std::filesystem::path& dataFolder, SchoolId school) {
    files::DiskFileSystem disk(dataFolder);
    disk.Write("savegame.json", PreparedSavegame().TutorialsDone().InSchool(school).FullyBuilt().Rich().ToJson());
    disk.Write("preferences.json", R"({"GdprConsentProvided": 1})");
}

bool IsPlayable(host::Engine& engine) {
    // Looked up anew on each call, and null as long as the innermost scope offers no such state,
    // which counts as not playable.
    const auto* state = engine.InnermostScope().TryResolve<IApplicationStateProvider>();
    return state && state->IsLevelInitialized().Value() && !engine.Services().Resolve<host::SceneLoader>().IsBusy();
}

double ThreadMilliseconds() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessMilliseconds() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double WallMilliseconds() {
    return Milliseconds(CLOCK_MONOTONIC);
}

double ResidentMegabytes() {
    return static_cast<double>(device::ResidentBytes()) / BytesPerMegabyte;
}

double HeapMegabytes() {
    return static_cast<double>(device::HeapBytesInUse()) / BytesPerMegabyte;
}

double Percentile(std::vector<double> values, double share) {
    // Without this, size() - 1 would wrap around for an empty list.
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // Rounds to the nearest rank: of 10 values, 0.5 gives index lround(4.5) = 5, and 0.99 gives
    // lround(8.91) = 9, the largest.
    return values[std::lround(share * static_cast<double>(values.size() - 1))];
}

}  // namespace homeroom::bench
