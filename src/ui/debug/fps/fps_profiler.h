/*
 * Declares the frame counter and the figures it publishes. It counts on each update, and observers
 * get new figures only when a sample is complete, about three times a second.
 */
#pragma once

#include <array>

#include "platform/di/deps.h"
#include "platform/rx/property.h"

namespace homeroom {

class Loop;

/// Frames a second: the latest sample, and the last minute's.
struct FpsFigures {
    int CurrentFps = 0;
    int AverageFps = 0;
    int MinFps = 0;
    int MaxFps = 0;

    bool operator==(const FpsFigures&) const = default;
};

struct FpsProfilerDeps {
    IDisposer& _disposer;
    Loop& _loop;
};

class FpsProfiler final : public IInitializable, private FpsProfilerDeps {
public:
    using Deps = FpsProfilerDeps;
    explicit FpsProfiler(Deps deps) : Deps(deps) {}

    void Initialize() override;
    rx::ReadOnlyProperty<FpsFigures> Figures() const { return _figures; }

private:
    static constexpr double UpdateFrequencySeconds = 0.33;
    // 60 / 0.33 is 181.8, cut to 181 slots. A sample ends on a frame and so takes slightly longer
    // than 0.33 seconds, which brings the ring close to a full minute.
    static constexpr double BufferSeconds = 60;

    double Now() const;
    void CountFrame();
    void AddSample(int fps);

    double _lastMeasuredTime = 0;
    int _framesRendered = 0;
    /// A ring, whose empty slots hold 0.
    std::array<int, static_cast<size_t>(BufferSeconds / UpdateFrequencySeconds)> _fpsBuffer{};
    size_t _fpsBufferIndex = 0;
    rx::Property<FpsFigures> _figures;
};

}  // namespace homeroom
