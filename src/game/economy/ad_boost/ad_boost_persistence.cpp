/*
 * Stores the advert boost and publishes its interval, so that watchers hear of added time.
 */
#include "game/economy/ad_boost/ad_boost_persistence.h"

#include "game/economy/boosts/boost_persistence.h"
#include "game/economy/boosts/boost_savegame.h"

namespace homeroom {
namespace {

DateTimeInterval LoadedInterval(AdBoostSavegame& boost, const IUtcTimeService& timeService) {
    // Corrected before the interval is read, so the first published value already ends no later
    // than the stored length from now.
    StartNoLaterThanNow(boost, timeService);
    return IntervalOf(boost);
}

}  // namespace

AdBoostPersistence::AdBoostPersistence(Deps deps) : Deps(deps), _interval(LoadedInterval(_savegame, _timeService)) {}

void AdBoostPersistence::AddBoostTime(int64_t additionalSeconds, double factor, int64_t maxSeconds) {
    ExtendBoost(_savegame, additionalSeconds, _timeService);
    // The start has just been set to now, so the length equals the time left: 6000 plus 1800 is
    // cut to 7200.
    _savegame.ActiveTime = std::min(_savegame.ActiveTime, maxSeconds);
    _savegame.Factor = std::max(1.0, factor);
    _interval.SetValue(IntervalOf(_savegame));
}

double AdBoostPersistence::Factor() const {
    return _savegame.Factor;
}

}  // namespace homeroom
