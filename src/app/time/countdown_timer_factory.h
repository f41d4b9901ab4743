#pragma once

#include <memory>
#include <source_location>

#include "core/time/synced_countdown_timer.h"

namespace homeroom {

/// Makes countdowns on the clock of `Provider`: `ScaledVirtualTimeProvider` anywhere, `GameVirtualTimeProvider` in a
/// level. They are started by a duration only; the operations on timestamps throw `InvalidOperationException`.
template <class Provider>
class ISyncedCountdownTimerFactory {
public:
    virtual ~ISyncedCountdownTimerFactory() = default;

    /// A timer that has not been started. `disposer` keeps it alive, and stops it when it ends.
    virtual std::shared_ptr<ISyncedCountdownTimer> Create(
        IDisposer& disposer, std::source_location origin = std::source_location::current()) = 0;
};

std::shared_ptr<ISyncedCountdownTimer> MakeDurationTimer(IDispatcher& dispatcher, IDisposer& disposer,
                                                         const IVirtualTimeProvider& provider,
                                                         const std::source_location& origin);

template <class Provider>
class SyncedCountdownTimerFactory final : public ISyncedCountdownTimerFactory<Provider> {
public:
    struct Deps {
        IDispatcher& _dispatcher;
        Provider& _provider;
    };
    explicit SyncedCountdownTimerFactory(Deps deps) : _deps(deps) {}

    std::shared_ptr<ISyncedCountdownTimer> Create(IDisposer& disposer, std::source_location origin) override {
        return MakeDurationTimer(_deps._dispatcher, disposer, _deps._provider, origin);
    }

private:
    Deps _deps;
};

}  // namespace homeroom
