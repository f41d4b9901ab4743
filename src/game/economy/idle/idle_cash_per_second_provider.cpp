/*
 * Combines the current funding and the permanent bonus into one rate, worked out afresh when
 * either changes.
 */
#include "game/economy/idle/idle_cash_per_second_provider.h"

#include "game/economy/boosts/permanent_boost.h"
#include "game/economy/funding/funding_model.h"
#include "game/school_day/clock/game_time_model.h"

namespace homeroom {

IdleCashPerSecondProvider::IdleCashPerSecondProvider(Deps deps) : Deps(deps) {
    const double gameHoursPerSecond = _gameTimeProvider.RealTimeToGameTime(TimeSpan::FromSeconds(1)).TotalHours();
    // Captures by value, because it runs long after the constructor's locals are gone. With 0.1
    // game hours per second, a factor of 0.5 and funding of 600 the rate is 30; a bonus of 1 makes
    // it 60, and 0 leaves it at 30.
    const auto toRate = [gameHoursPerSecond, idleFactor = _config.IdleCashFactor](double funding, double bonus) {
        const double rate = idleFactor * (gameHoursPerSecond * funding);
        return rate * bonus + rate;
    };
    _idleCashPerSecond =
        rx::CombineLatest(_fundingModel.CurrentFundings(), ObservePermanentBonus(_gameItemCollectionModel))
            .Select(toRate)
            .ToReadOnlyProperty(_disposer);
}

}  // namespace homeroom
