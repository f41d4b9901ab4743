/*
 * Publishes the seconds left, the expiry and the running flag by comparing the clock with a stored
 * end at each refresh, so late ticks add no drift. The public starts lead to the private `Start`,
 * which subscribes `Refresh`, and that calls `Expire` once the end has passed. Subscribers may
 * start or cancel from inside a `SetValue`, so `Start` and `Cancel` number themselves and writes
 * that follow are skipped once a newer command exists.
 */
#include "core/time/synced_countdown_timer.h"

#include <cmath>

#include "core/events/dispatcher.h"

namespace homeroom {

SyncedCountdownTimer::SyncedCountdownTimer(IDispatcher& dispatcher, IDisposer& disposer,
                                           const IVirtualTimeProvider& virtualTimeProvider)
    : _dispatcher(dispatcher), _virtualTimeProvider(virtualTimeProvider) {
    _refreshes.AddTo(disposer);
    // As the first subscriber, so that whoever hears of the expiry already reads zero seconds.
    _isExpired.Subscribe([secondsLeft = _secondsLeft] { secondsLeft.SetValue(0); }).Detach();
}

DateTime SyncedCountdownTimer::StartTimestamp() const {
    if (!HasCountdown()) throw VirtualTimeConversionException();
    return SystemVirtualTimeProvider::ToTimestamp(_countdown->Start);
}

DateTime SyncedCountdownTimer::EndTimestamp() const {
    if (!HasCountdown()) throw VirtualTimeConversionException();
    return SystemVirtualTimeProvider::ToTimestamp(_countdown->End);
}

double SyncedCountdownTimer::TotalDurationSeconds() const {
    return HasCountdown() ? _countdown->Start.Diff(_countdown->End).TotalSeconds() : 0;
}

void SyncedCountdownTimer::StartFromNow(DateTime endTimestamp) {
    Start({_virtualTimeProvider.Now(), SystemVirtualTimeProvider::FromTimestamp(endTimestamp)});
}

void SyncedCountdownTimer::StartFromNow(double endInSecondsFromNow) {
    // NaN and infinity leave a running countdown as it is. A value of -0.5 is cut to zero and
    // still starts, while -1 is dropped in `Start`.
    if (!std::isfinite(endInSecondsFromNow)) return;
    Start({_virtualTimeProvider.Now(), _virtualTimeProvider.InSecondsFromNow(std::trunc(endInSecondsFromNow))});
}

void SyncedCountdownTimer::Start(DateTime startTimestamp, DateTime endTimestamp) {
    Start({SystemVirtualTimeProvider::FromTimestamp(startTimestamp),
           SystemVirtualTimeProvider::FromTimestamp(endTimestamp)});
}

void SyncedCountdownTimer::Cancel() {
    // The refreshes and the countdown stay until the end passes, so the timestamps remain
    // readable. `Expire` then clears them without signalling an expiry.
    const int command = ++_commands;
    _isRunning.SetValue(false);
    if (IsLatest(command)) _secondsLeft.SetValue(0);
}

void SyncedCountdownTimer::Start(Countdown countdown) {
    if (!_virtualTimeProvider.IsCompatible(countdown.Start)) throw VirtualTimeConversionException();
    const auto length = countdown.Start.Diff(countdown.End);
    // A zero length is accepted; only an end before the start is ignored.
    if (length < TimeSpan::Zero() || _refreshes.IsDisposed()) return;

    const int command = ++_commands;
    _countdown = countdown;
    const auto ticks = rx::Timer(TimeSpan::Zero(), _refreshInterval).AsUnit();
    _refreshes.Set(ticks.Merge(_dispatcher.OnApplicationPauseLeave()).Subscribe([this] { Refresh(); }));
    _isRunning.SetValue(true);
    // A subscriber told of the running flag may cancel at once, and without these checks its zero
    // would be overwritten.
    if (IsLatest(command)) _isExpired.SetValue(false);
    if (IsLatest(command)) _secondsLeft.SetValue(length.TotalSeconds());
}

void SyncedCountdownTimer::Refresh() {
    const auto remaining = _virtualTimeProvider.RemainingUntil(_countdown->End);
    // Exactly zero left is still published as a value; expiry waits for a refresh after the end.
    if (remaining < TimeSpan::Zero()) return Expire();
    if (_isRunning.Value()) _secondsLeft.SetValue(remaining.TotalSeconds());
}

void SyncedCountdownTimer::Expire() {
    const int command = _commands;
    if (_isRunning.Value()) _isExpired.SetValue(true);
    // A subscriber that restarts the timer on expiry has already set a new countdown, which the
    // lines below would erase.
    if (!IsLatest(command)) return;
    _refreshes.Clear();
    _countdown.reset();
    _isRunning.SetValue(false);
}

}  // namespace homeroom
