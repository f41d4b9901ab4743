/*
 * A single-shot timer runs one frame, and that frame sets the timer for the next. Frame lengths
 * come from the steady clock and the calendar from the system's; a large jump of the calendar is
 * skipped instead of played. Minimising stops the timer and pauses the loop, and restoring sets
 * both times anew before frames go on.
 */
#include "platform/host/internal/frame_pacer.h"

#include <QQuickWindow>

#include "platform/host/engine.h"
#include "platform/host/internal/surface.h"
#include "platform/host/system_time.h"

namespace homeroom::host {
namespace {

using namespace std::chrono;

/// No frame takes this long: the machine slept, the process was stopped, or the clock was set.
constexpr TimeSpan LongGap = TimeSpan::FromSeconds(5);

TimeSpan ToTimeSpan(nanoseconds span) {
    return TimeSpan::FromTicks(span.count() / 100);
}

}  // namespace

FramePacer::FramePacer(Engine& engine, TimeSpan calendarShift) : _engine(engine), _calendarShift(calendarShift) {
    _timer.setSingleShot(true);
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, &FramePacer::RunFrame);
    connect(&engine.Surface().Window(), &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { SetMinimised(state == Qt::WindowMinimized); });
    _timer.start(0);
}

void FramePacer::RunFrame() {
    Loop& loop = _engine.Loop();
    const auto now = Stopwatch::now();
    TimeSpan elapsed = ToTimeSpan(now - std::exchange(_lastFrame, now));

    // The stopwatch stands still while the machine sleeps; only the calendar shows the gap.
    const DateTime utcNow = UtcNow();
    // After a minute's sleep, the gap of 60 s becomes one standard frame, and `SkipTime` gets the
    // rest.
    if (const TimeSpan gap = utcNow - loop.UtcNow(); gap > LongGap || gap < -LongGap) {
        elapsed = Loop::StandardFrame;
        _engine.SkipTime(gap - elapsed);
    }
    loop.SetUtcNow(utcNow - elapsed);
    loop.SetUtcOffset(SystemUtcOffset());
    _engine.RunFrame(elapsed);
    ScheduleFrame();
}

void FramePacer::ScheduleFrame() {
    const auto now = Stopwatch::now();
    const nanoseconds period = nanoseconds(1s) / std::max(_engine.Loop().TargetFrameRate(), 1);
    // The deadlines add up unrounded, so the timer's whole milliseconds cause no drift: at 60
    // frames a second they aim at 16.7, 33.3 and 50. After a late frame the deadline is now, so
    // missed frames are not made up in a burst.
    _nextFrame = std::max(_nextFrame + period, now);
    _timer.start(round<milliseconds>(_nextFrame - now));
}

void FramePacer::SetMinimised(bool minimised) {
    Loop& loop = _engine.Loop();
    if (minimised == loop.IsPaused()) return;
    if (minimised) {
        _timer.stop();
        loop.Pause();
    } else {
        loop.SetUtcNow(UtcNow());
        loop.SetUtcOffset(SystemUtcOffset());
        loop.Resume();
        // Otherwise the first frame would take the whole time spent minimised as its length.
        _nextFrame = _lastFrame = Stopwatch::now();
        _timer.start(0);
    }
}

DateTime FramePacer::UtcNow() const {
    return SystemUtcNow() + _calendarShift;
}

}  // namespace homeroom::host
