/*
 * Runs a frame by advancing two clocks and then notifying one subject per phase, on the caller's
 * thread. Timers wait in a vector, and each entry shares its action with the handle returned to
 * the caller: disposing the handle marks the action, and the next timer pass sweeps the entry out.
 * Posted work arrives through a vector of its own, the only state guarded by a mutex. The
 * file-level pointer to the loop also decides whether a deferred object queues or is destroyed at
 * once.
 */
#include "platform/loop/loop.h"

#include "platform/base/error_log.h"
#include "platform/loop/deferred.h"

namespace homeroom {
namespace {

/// After a hitch the world moves on by no more than this, so that nobody jumps across the school.
constexpr TimeSpan LongestScaledFrame = TimeSpan::FromMilliseconds(333);

Loop* current = nullptr;

}  // namespace

class Loop::TimerAction final : public rx::detail::Resource {
public:
    explicit TimerAction(std::function<void()> action) : _action(std::move(action)) {}

    void Run() {
        _running = true;
        error_log::Guarded(_action);
        _running = false;
        if (IsDisposed()) _action = nullptr;
    }

private:
    void OnDispose() override {
        // An action may dispose its own timer. Clearing the function then would destroy its
        // captures while they are in use, so `Run` clears it afterwards.
        if (!_running) _action = nullptr;
    }

    std::function<void()> _action;
    bool _running = false;
};

Loop::Loop(const LoopOptions& options)
    : _utcOffset(options.UtcOffset),
      _random(options.Seed),
      _ids(Random(options.Seed).NextBits() ^ Random(options.UtcStart.Ticks()).NextBits() << 1) {
    // Throwing here leaves the first loop registered, because no destructor runs for an object
    // whose constructor threw.
    if (current) throw InvalidOperationException("There is a loop already");
    current = this;
    SetUtcNow(options.UtcStart);
    std::ranges::generate(_phases, rx::Subject<>::Isolating);
}

Loop::~Loop() {
    for (const auto& timer : std::exchange(_timers, {})) {
        timer.Action->Dispose();
    }
    // Drained while `current` is still set, so whatever these deletions release joins the same
    // queue and goes in this call.
    DrainDeferred();
    current = nullptr;
}

bool Loop::Exists() {
    return current != nullptr;
}

Loop& Loop::Current() {
    if (!current) throw InvalidOperationException("There is no loop");
    return *current;
}

void Loop::Step(TimeSpan elapsed) {
    if (_paused) return;
    _stepping = true;
    AdvanceClocks(elapsed);
    Emit(Phase::Input);
    RunPosted();
    RunTimers();
    // The remainder carries over: at scale 1, a 333 ms frame on an empty backlog runs 16 fixed
    // updates and leaves 13 ms.
    for (_fixedBacklog += _scaled.Delta; _fixedBacklog >= FixedStep; _fixedBacklog -= FixedStep) {
        Emit(Phase::FixedUpdate);
    }
    for (const auto phase : {Phase::Update, Phase::Tweens, Phase::LateUpdate, Phase::SceneLoads, Phase::Destruction}) {
        Emit(phase);
    }
    DrainDeferred();
    _stepping = false;
}

void Loop::Run(TimeSpan duration) {
    // Counts frames even while paused, when `Step` returns at once, so the loop still ends.
    for (TimeSpan passed; passed < duration; passed += StandardFrame) {
        Step();
    }
}

rx::Disposable Loop::After(TimeSpan delay, std::function<void()> action, Clock clock) {
    return Start(delay, 1, std::nullopt, clock, std::move(action));
}

rx::Disposable Loop::AfterFrames(int frames, std::function<void()> action) {
    return Start({}, std::max(frames, 1), std::nullopt, Clock::Unscaled, std::move(action));
}

rx::Disposable Loop::Every(TimeSpan delay, TimeSpan period, std::function<void()> action, Clock clock) {
    return Start(delay, 1, period, clock, std::move(action));
}

void Loop::Post(std::function<void()> action) {
    const std::scoped_lock lock(_postedLock);
    _posted.push_back(std::move(action));
}

void Loop::Pause() {
    if (!std::exchange(_paused, true)) _onPause.OnNext(true);
}

void Loop::Resume() {
    if (std::exchange(_paused, false)) _onPause.OnNext(false);
}

void Loop::Quit() {
    if (!std::exchange(_quit, true)) _onQuit.OnNext();
}

rx::Disposable Loop::Start(TimeSpan delay, int frames, std::optional<TimeSpan> period, Clock clock,
                           std::function<void()> action) {
    const auto now = Elapsed(clock);
    // Clamped so that a delay of `TimeSpan::MaxValue()` cannot overflow the sum.
    const auto due = now + std::min(delay, TimeSpan::MaxValue() - now);
    _timers.push_back({due, _frameCount + frames, period, clock, new TimerAction(std::move(action))});
    return rx::Disposable(_timers.back().Action.Get());
}

void Loop::AdvanceClocks(TimeSpan elapsed) {
    ++_frameCount;
    _utcNow += elapsed;
    _unscaled.Total += _unscaled.Delta = elapsed;
    // The cap comes before the scale: at scale 2, a hitch of one second moves scaled time by 666
    // ms and unscaled time by the full second.
    _scaled.Total += _scaled.Delta = std::min(elapsed, LongestScaledFrame) * _timeScale;
}

void Loop::RunPosted() {
    std::unique_lock lock(_postedLock);
    // Takes the whole batch and unlocks before running it. An action that posts again would
    // otherwise lock a mutex its own thread holds; its work waits for the next frame.
    const auto posted = std::exchange(_posted, {});
    lock.unlock();
    for (const auto& action : posted) {
        error_log::Guarded(action);
    }
}

void Loop::RunTimers() {
    // By index: an action may start more timers.
    for (size_t i = 0, count = _timers.size(); i < count; ++i) {
        auto& timer = _timers[i];
        const auto now = Elapsed(timer.On);
        if (now < timer.Due || _frameCount < timer.FirstFrame || timer.Action->IsDisposed()) continue;

        // Starting a timer inside `Run` may reallocate the vector and leave `timer` dangling, so
        // all that is needed later is taken out first.
        auto& action = *timer.Action;
        const bool repeats = timer.Period.has_value();
        // Due at 1.0 s with a period of 0.5 s: run at 1.2 s it is next due at 1.5 s, but run at
        // 1.7 s at 2.2 s.
        if (repeats) timer.Due = timer.Due + *timer.Period > now ? timer.Due + *timer.Period : now + *timer.Period;
        action.Run();
        if (!repeats) action.Dispose();
    }
    std::erase_if(_timers, [](const Timer& timer) { return timer.Action->IsDisposed(); });
}

}  // namespace homeroom
