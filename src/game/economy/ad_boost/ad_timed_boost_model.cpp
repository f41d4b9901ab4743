/*
 * Runs the advert boost on top of its persistence: added time is stored there, the changed
 * interval resets the countdown, and the countdown in turn drives the time left and the active
 * flag.
 */
#include "game/economy/ad_boost/ad_timed_boost_model.h"

#include <cmath>

#include "core/reactive/reactive_property_extensions.h"
#include "game/economy/ad_boost/ad_boost_persistence.h"
#include "game/economy/boosts/boost_savegame.h"

namespace homeroom {

bool IAdTimedBoostModel::CanBeGranted(const AdBoostSavegame& boost) {
    const bool isUnwatched = boost.Factor == 0 && boost.ActiveTime == 0;
    // Exact comparison works because 2 has an exact floating-point form. With that factor 7200
    // seconds pass and 7201 do not.
    const bool isWatched =
        boost.Factor == BoostFactor && boost.ActiveTime >= 0 && boost.ActiveTime <= TotalBoostTimePossible;
    return isUnwatched || isWatched;
}

rx::Observable<double> IAdTimedBoostModel::RemainingWholeSeconds() const {
    // 59.9 and 59.2 both become 60, and the repeat is dropped.
    return RemainingActiveTime().Select([](double seconds) { return std::ceil(seconds); }).DistinctUntilChanged();
}

AdTimedBoostModel::AdTimedBoostModel(Deps deps)
    : Deps(deps), _countdown(_countdownDeps.Value, _persistence.Interval()) {}

double AdTimedBoostModel::Factor() const {
    return _persistence.Factor();
}

void AdTimedBoostModel::AddBoostTime() {
    _persistence.AddBoostTime(AddingBoostDuration, BoostFactor, TotalBoostTimePossible);
    // Sent after storing, so that listeners already find the new interval.
    _timeAdded.OnNext();
}

rx::Observable<> AdTimedBoostModel::BoostRunOut() const {
    return IfFalse(IsActive().Changes()).AsUnit();
}

}  // namespace homeroom
