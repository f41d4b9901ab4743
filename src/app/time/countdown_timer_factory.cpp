/*
 * Wraps the core countdown so that it is started by a duration only, and ties it to the disposer
 * it is given. The factory template in the header picks a clock and calls MakeDurationTimer, which
 * makes the timer, hands it to the disposer and, where DEBUG_SYNCED_COUNTDOWN_TIMERS is defined,
 * attaches a log. Calls on durations go straight through to the inner timer, while calls on
 * timestamps throw.
 */
#include "app/time/countdown_timer_factory.h"

#include "core/lifetime/disposer.h"
#include "extensions/source_label.h"
#include "platform/base/info_log.h"
#include "platform/loop/deferred.h"
#include "platform/text/format.h"

namespace homeroom {
namespace {

#ifdef DEBUG_SYNCED_COUNTDOWN_TIMERS
constexpr bool TraceTimers = true;
#else
constexpr bool TraceTimers = false;
#endif

// Being noreturn lets overrides with a return type call this without a return statement.
// StartTimestamp, for example, throws "SyncedCountdownTimer<T>.StartTimestamp is obsolete".
[[noreturn]] void ThrowObsolete(std::string_view operation) {
    throw InvalidOperationException(text::Format("SyncedCountdownTimer<T>.{0} is obsolete", operation));
}

/// A countdown whose clock has nothing to do with the calendar.
class DurationTimer final : public ISyncedCountdownTimer {
public:
    DurationTimer(IDispatcher& dispatcher, IDisposer& disposer, const IVirtualTimeProvider& provider)
        : _timer(dispatcher, disposer, provider) {}

    TimeSpan RefreshInterval() const override { return _timer.RefreshInterval(); }
    void SetRefreshInterval(TimeSpan interval) override { _timer.SetRefreshInterval(interval); }
    rx::ReadOnlyProperty<double> SecondsLeft() const override { return _timer.SecondsLeft(); }
    rx::ReadOnlyProperty<bool> IsExpired() const override { return _timer.IsExpired(); }
    rx::ReadOnlyProperty<bool> IsRunning() const override { return _timer.IsRunning(); }
    double TotalDurationSeconds() const override { return _timer.TotalDurationSeconds(); }
    // The argument's type decides: 90.0 starts a countdown of 90 seconds, while a DateTime picks
    // the overload below and throws.
    void StartFromNow(double endInSecondsFromNow) override { _timer.StartFromNow(endInSecondsFromNow); }
    void Cancel() override { _timer.Cancel(); }

    DateTime StartTimestamp() const override { ThrowObsolete("StartTimestamp"); }
    DateTime EndTimestamp() const override { ThrowObsolete("EndTimestamp"); }
    void StartFromNow(DateTime) override { ThrowObsolete("StartFromNow(DateTime)"); }
    void Start(DateTime, DateTime) override { ThrowObsolete("Start(DateTime, DateTime)"); }

private:
    SyncedCountdownTimer _timer;
};

/// Logs every start and stop of a timer, and its end, under the name of the line that made it.
void Trace(const ISyncedCountdownTimer& timer, IDisposer& disposer, const std::source_location& origin) {
    // Static, so that the timers traced share one dictionary of labels.
    static StackTraceExtensions::LabelDictionary labels;
    const auto label = StackTraceExtensions::GetName(origin, "SyncedCountdownTimer", labels);
    timer.IsRunning()
        .Subscribe([&timer, label](bool isRunning) {
            info_log::Write(text::Format("{0}: running {1}, expired {2}, {3} of {4} s left", label, isRunning,
                                         timer.IsExpired().Value(), timer.SecondsLeft().Value(),
                                         timer.TotalDurationSeconds()));
        })
        .AddTo(disposer);
    // The label is captured by value because this runs long after Trace has returned.
    OnDisposal(disposer, [label] { info_log::Write(label + ": disposed"); });
}

}  // namespace

std::shared_ptr<ISyncedCountdownTimer> MakeDurationTimer(IDispatcher& dispatcher, IDisposer& disposer,
                                                         const IVirtualTimeProvider& provider,
                                                         const std::source_location& origin) {
    // The caller may drop the returned pointer, as TimeService does with its local one, since the
    // disposer goes on holding the timer.
    auto timer = AddTo(MakeDeferred<DurationTimer>(dispatcher, disposer, provider), disposer);
    // Outside a template the discarded branch is still type-checked, so Trace has to compile even
    // when tracing is off.
    if constexpr (TraceTimers) Trace(*timer, disposer, origin);
    return timer;
}

}  // namespace homeroom
