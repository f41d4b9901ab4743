/*
 * Supplies the figures for performance reports: frame rate, time since the start, heap use and
 * number of pauses.
 */
#include "app/benchmark/performance_metrics.h"

#include <cmath>

#include "core/events/dispatcher.h"
#include "platform/device/heap.h"
#include "platform/loop/loop.h"

namespace homeroom {
namespace {

constexpr TimeSpan MeasureInterval = TimeSpan::FromSeconds(0.2);
constexpr size_t BytesPerMb = 1'000'000;

}  // namespace

// Takes the current time as the starting point, or the first interval would include the time
// before this call.
void FPSService::Initialize() {
    // Frames have been running since before the player's consent.
    _lastMeasureTime = _loop.Elapsed(Clock::Scaled);
    _dispatcher.EveryUpdate().Subscribe([this] { CountFrame(); }).AddTo(_disposer);
}

void FPSService::CountFrame() {
    ++_framesSinceLastMeasure;
    const TimeSpan elapsed = _loop.Elapsed(Clock::Scaled) - _lastMeasureTime;
    // Past this line at least 0.2 seconds have gone by, so the division below cannot be by zero.
    if (elapsed < MeasureInterval) return;

    // For example, 13 frames in 0.21 seconds give 61.9, which is rounded to 62.
    _currentFrameRate.SetValue(static_cast<int>(std::lrint(_framesSinceLastMeasure / elapsed.TotalSeconds())));
    _framesSinceLastMeasure = 0;
    _lastMeasureTime += elapsed;
}

float PerformanceMetricProvider::GetMillisecondsSinceStart() const {
    // Unscaled time runs on while the game is paused, so a pause during a load counts towards it.
    return static_cast<float>(_loop.Elapsed(Clock::Unscaled).TotalMilliseconds());
}

int PerformanceMetricProvider::GetRamUsageMb() const {
    return static_cast<int>(device::HeapBytesInUse() / BytesPerMb);
}

// Subscribes in the constructor, so pauses are counted from the moment the object exists.
AppPausedCounter::AppPausedCounter(Deps deps) : Deps(deps) {
    _dispatcher.OnApplicationPauseEnter().Subscribe([this] { ++_pauseCount; }).AddTo(_disposer);
}

}  // namespace homeroom
