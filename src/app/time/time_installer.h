#pragma once

#include "app/time/countdown_timer_factory.h"
#include "platform/di/container.h"

namespace homeroom {

/// Binds a clock and the factory of its countdowns.
template <class Provider>
void InstallSyncedCountdownTimers(di::Container& container) {
    container.Bind<Provider>();
    container.Bind<SyncedCountdownTimerFactory<Provider>>().template As<ISyncedCountdownTimerFactory<Provider>>();
}

/// Needs the countdowns on scaled time.
void InstallTimeServices(di::Container& container);

}  // namespace homeroom
