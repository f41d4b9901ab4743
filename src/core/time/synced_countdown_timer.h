#pragma once

#include <optional>

#include "core/time/virtual_time.h"
#include "platform/rx/property.h"

namespace homeroom {

class IDispatcher;

/// Counts down on a virtual clock. A start replaces the running countdown; one that would end before it begins is
/// ignored. The operations on timestamps need the calendar clock, and throw `VirtualTimeConversionException` without.
class ISyncedCountdownTimer {
public:
    virtual ~ISyncedCountdownTimer() = default;

    virtual DateTime StartTimestamp() const = 0;
    virtual DateTime EndTimestamp() const = 0;
    virtual TimeSpan RefreshInterval() const = 0;
    /// Applies from the next start.
    virtual void SetRefreshInterval(TimeSpan interval) = 0;

    /// These two have no value before the first start.
    virtual rx::ReadOnlyProperty<double> SecondsLeft() const = 0;
    virtual rx::ReadOnlyProperty<bool> IsExpired() const = 0;
    virtual rx::ReadOnlyProperty<bool> IsRunning() const = 0;
    /// Zero before the first start and once the end has passed.
    virtual double TotalDurationSeconds() const = 0;

    virtual void StartFromNow(DateTime endTimestamp) = 0;
    /// The fraction is cut off: 2.9 counts down two seconds.
    virtual void StartFromNow(double endInSecondsFromNow) = 0;
    virtual void Start(DateTime startTimestamp, DateTime endTimestamp) = 0;
    virtual void Cancel() = 0;
};

/// Reads its clock at every refresh and on return from the background, until `disposer` ends.
class SyncedCountdownTimer final : public ISyncedCountdownTimer {
public:
    SyncedCountdownTimer(IDispatcher& dispatcher, IDisposer& disposer, const IVirtualTimeProvider& virtualTimeProvider);
    SyncedCountdownTimer(const SyncedCountdownTimer&) = delete;
    SyncedCountdownTimer& operator=(const SyncedCountdownTimer&) = delete;

    DateTime StartTimestamp() const override;
    DateTime EndTimestamp() const override;
    TimeSpan RefreshInterval() const override { return _refreshInterval; }
    void SetRefreshInterval(TimeSpan interval) override { _refreshInterval = interval; }

    rx::ReadOnlyProperty<double> SecondsLeft() const override { return _secondsLeft; }
    rx::ReadOnlyProperty<bool> IsExpired() const override { return _isExpired; }
    rx::ReadOnlyProperty<bool> IsRunning() const override { return _isRunning; }
    double TotalDurationSeconds() const override;

    void StartFromNow(DateTime endTimestamp) override;
    void StartFromNow(double endInSecondsFromNow) override;
    void Start(DateTime startTimestamp, DateTime endTimestamp) override;
    void Cancel() override;

private:
    struct Countdown {
        VirtualTime Start;
        VirtualTime End;
    };

    void Start(Countdown countdown);
    void Refresh();
    void Expire();
    bool HasCountdown() const { return _countdown && !_refreshes.IsDisposed(); }
    /// False if a subscriber has restarted, cancelled or ended the timer since that command.
    bool IsLatest(int command) const { return command == _commands && !_refreshes.IsDisposed(); }

    IDispatcher& _dispatcher;
    const IVirtualTimeProvider& _virtualTimeProvider;
    TimeSpan _refreshInterval = TimeSpan::FromSeconds(1.0 / 30);
    std::optional<Countdown> _countdown;
    int _commands = 0;
    rx::SerialDisposable _refreshes;
    rx::Property<double> _secondsLeft{rx::NoValue};
    rx::Property<bool> _isExpired{rx::NoValue};
    rx::Property<bool> _isRunning{false};
};

}  // namespace homeroom
