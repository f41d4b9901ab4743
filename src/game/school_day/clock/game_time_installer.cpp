/*
 * Puts the game clock into the container, along with countdown timers that run on it and a probe
 * that reports its time of day.
 */
#include "game/school_day/clock/game_time_installer.h"

#include "app/time/time_installer.h"
#include "game/school_day/clock/game_virtual_time_provider.h"
#include "platform/di/container.h"
#include "platform/host/probe.h"
#include "platform/text/dates.h"

namespace homeroom {
namespace {

class GameTimeProbe final : public host::IProbe {
public:
    struct Deps {
        IGameTimeProvider& _gameTimeProvider;
    };
    // Holds the property, not a value, so a report gives the time at which it is made.
    explicit GameTimeProbe(Deps deps) : _currentTime(deps._gameTimeProvider.CurrentTime()) {}

    void Report(host::GameReport& report) const override {
        report.Time = text::FormatDate(_currentTime.Value(), "HH:mm");
    }

private:
    rx::ReadOnlyProperty<DateTime> _currentTime;
};

}  // namespace

void InstallGameTime(di::Container& container) {
    InstallSyncedCountdownTimers<GameVirtualTimeProvider>(container);
    // One binding serves readers and modifiers, since a skip made through one must show in the
    // other.
    container.Bind<GameTimeModel>().As<IGameTimeProvider, IGameTimeModifier>();
    container.Bind<GameTimeProbe>().As<host::IProbe>();
}

}  // namespace homeroom
