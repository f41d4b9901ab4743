/*
 * Counts frames over short spans of time and publishes the rate with the average, minimum and
 * maximum of the samples kept.
 */
#include "ui/debug/fps/fps_profiler.h"

#include "platform/loop/loop.h"

namespace homeroom {
namespace {

int Nearest(double value) {
    // Rounds, where a bare cast would cut 59.88 down to 59.
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

void FpsProfiler::Initialize() {
    // The time on the consent screen had no frames counted.
    _lastMeasuredTime = Now();
    _loop.On(Phase::Update).Subscribe([this] { CountFrame(); }).AddTo(_disposer);
}

double FpsProfiler::Now() const {
    // Unscaled time keeps the figures true when the game's time is slowed or stopped.
    return _loop.Elapsed(Clock::Unscaled).TotalSeconds();
}

void FpsProfiler::CountFrame() {
    ++_framesRendered;
    const double elapsed = Now() - _lastMeasuredTime;
    // Also keeps the division below away from zero. 20 frames in 0.334 seconds give 59.88, so a
    // sample of 60.
    if (elapsed < UpdateFrequencySeconds) return;
    AddSample(Nearest(_framesRendered / elapsed));
    _framesRendered = 0;
    _lastMeasuredTime = Now();
}

void FpsProfiler::AddSample(int fps) {
    _fpsBuffer[_fpsBufferIndex] = fps;
    _fpsBufferIndex = (_fpsBufferIndex + 1) % _fpsBuffer.size();

    std::vector<int> samples;
    std::ranges::copy_if(_fpsBuffer, std::back_inserter(samples), [](int sample) { return sample > 0; });
    // One frame in 3 seconds rounds to 0 and is filtered out. If nothing else is left, minmax and
    // the average still need an element.
    if (samples.empty()) samples.push_back(0);
    const auto [min, max] = std::ranges::minmax(samples);
    const double sum = std::accumulate(samples.begin(), samples.end(), 0.0);
    _figures.SetValue({fps, Nearest(sum / static_cast<double>(samples.size())), min, max});
}

}  // namespace homeroom
