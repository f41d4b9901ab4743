#pragma once

#include <QTimer>
#include <chrono>

#include "platform/time/time.h"

namespace homeroom::host {

class Engine;

/// Runs an engine's frames in real time: at the target rate, not at all while its window is minimised, and with the
/// calendar following the machine's.
class FramePacer final : public QObject {
public:
    /// `calendarShift` is how far the game's calendar is ahead of the machine's.
    FramePacer(Engine& engine, TimeSpan calendarShift);

private:
    using Stopwatch = std::chrono::steady_clock;

    void RunFrame();
    void ScheduleFrame();
    void SetMinimised(bool minimised);
    DateTime UtcNow() const;

    Engine& _engine;
    TimeSpan _calendarShift;
    QTimer _timer;
    Stopwatch::time_point _lastFrame = Stopwatch::now();
    Stopwatch::time_point _nextFrame = _lastFrame;
};

}  // namespace homeroom::host
