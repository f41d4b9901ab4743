#pragma once

#include <array>
#include <mutex>

#include "platform/loop/random.h"
#include "platform/rx/subject.h"

namespace homeroom {

struct LoopOptions {
    uint64_t Seed = 1;
    DateTime UtcStart = DateTime(2026, 1, 5, 9, 0, 0, DateTimeKind::Utc);
    TimeSpan UtcOffset;
};

/// The stages of a frame, in order. Posted work and timers run between the first two, deferred deletions after the
/// last.
enum class Phase { Input, FixedUpdate, Update, Tweens, LateUpdate, SceneLoads, Destruction };

/// Steps the frames, and holds the only clock and the only seed. One exists at a time.
/// Whatever a callback throws is logged, and the frame goes on.
class Loop {
public:
    static constexpr TimeSpan FixedStep = TimeSpan::FromMilliseconds(20);
    /// A frame at 60 a second, rounded up so that sixty of them pass a full second.
    static constexpr TimeSpan StandardFrame = TimeSpan::FromTicks(166'667);

    explicit Loop(const LoopOptions& options = {});
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;
    ~Loop();

    static bool Exists();
    static Loop& Current();

    /// Runs one frame, `elapsed` after the last. Does nothing while paused.
    void Step(TimeSpan elapsed = StandardFrame);
    /// Runs standard frames until `duration` has passed.
    void Run(TimeSpan duration);
    rx::Observable<Unit> On(Phase phase) const { return _phases[static_cast<size_t>(phase)]; }

    DateTime UtcNow() const { return _utcNow; }
    DateTime LocalNow() const { return _utcNow.ToLocalTime(); }
    /// Moves the calendar only: timers do not notice.
    void SetUtcNow(DateTime now) { _utcNow = DateTime::FromTicks(now.Ticks(), DateTimeKind::Utc); }
    TimeSpan UtcOffset() const { return _utcOffset; }
    void SetUtcOffset(TimeSpan offset) { _utcOffset = offset; }

    /// The time that frames have taken since the start.
    TimeSpan Elapsed(Clock clock) const { return clock == Clock::Scaled ? _scaled.Total : _unscaled.Total; }
    /// The time that this frame took.
    TimeSpan Delta(Clock clock) const { return clock == Clock::Scaled ? _scaled.Delta : _unscaled.Delta; }
    float DeltaSeconds(Clock clock) const { return static_cast<float>(Delta(clock).TotalSeconds()); }
    int64_t FrameCount() const { return _frameCount; }
    /// True from the start of a step to its end. The window's input arrives between steps.
    bool IsStepping() const { return _stepping; }

    double TimeScale() const { return _timeScale; }
    void SetTimeScale(double scale) { _timeScale = scale; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// Timers fire in the order in which they were started, never in the frame that started them, and at most once a
    /// frame: a period that was missed is not made up for.
    [[nodiscard]] rx::Disposable After(TimeSpan delay, std::function<void()> action, Clock clock = Clock::Unscaled);
    [[nodiscard]] rx::Disposable AfterFrames(int frames, std::function<void()> action);
    [[nodiscard]] rx::Disposable Every(TimeSpan delay, TimeSpan period, std::function<void()> action,
                                       Clock clock = Clock::Unscaled);
    /// Runs `action` early in the next frame. The only operation that another thread may call.
    void Post(std::function<void()> action);

    /// True when the application goes to the background, false when it returns.
    rx::Observable<bool> OnPause() const { return _onPause; }
    rx::Observable<Unit> OnQuit() const { return _onQuit; }
    bool IsPaused() const { return _paused; }
    bool HasQuit() const { return _quit; }
    void Pause();
    void Resume();
    /// Announces the end, once. The host stops stepping.
    void Quit();

    Random& SharedRandom() { return _random; }
    /// Depends on the start time too, so that a restarted game never repeats an id.
    Random& IdStream() { return _ids; }

private:
    struct Stopwatch {
        TimeSpan Total;
        TimeSpan Delta;
    };
    class TimerAction;
    struct Timer {
        TimeSpan Due;
        int64_t FirstFrame;
        std::optional<TimeSpan> Period;
        Clock On;
        rx::detail::Ref<TimerAction> Action;
    };

    rx::Disposable Start(TimeSpan delay, int frames, std::optional<TimeSpan> period, Clock clock,
                         std::function<void()> action);
    void AdvanceClocks(TimeSpan elapsed);
    void RunPosted();
    void RunTimers();
    void Emit(Phase phase) const { _phases[static_cast<size_t>(phase)].OnNext(); }

    DateTime _utcNow;
    TimeSpan _utcOffset;
    Stopwatch _unscaled;
    Stopwatch _scaled;
    TimeSpan _fixedBacklog;
    int64_t _frameCount = 0;
    double _timeScale = 1;
    int _targetFrameRate = 60;
    bool _paused = false;
    bool _stepping = false;
    bool _quit = false;
    Random _random;
    Random _ids;

    std::array<rx::Subject<>, static_cast<size_t>(Phase::Destruction) + 1> _phases;
    rx::Subject<bool> _onPause = rx::Subject<bool>::Isolating();
    rx::Subject<> _onQuit = rx::Subject<>::Isolating();
    std::vector<Timer> _timers;
    std::mutex _postedLock;
    std::vector<std::function<void()>> _posted;
};

}  // namespace homeroom
