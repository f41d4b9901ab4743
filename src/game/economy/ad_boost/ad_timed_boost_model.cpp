#include "game/economy/ad_boost/ad_timed_boost_model.h"

#include "core/reactive/reactive_property_extensions.h"
#include "game/economy/ad_boost/ad_boost_persistence.h"

namespace homeroom {

AdTimedBoostModel::AdTimedBoostModel(Deps deps)
    : Deps(deps), _countdown(_countdownDeps.Value, _persistence.Interval()) {}

double AdTimedBoostModel::Factor() const {
    return _persistence.Factor();
}

void AdTimedBoostModel::AddBoostTime() {
    _persistence.AddBoostTime(AddingBoostDuration, BoostFactor, TotalBoostTimePossible);
    _timeAdded.OnNext();
}

rx::Observable<> AdTimedBoostModel::BoostRunOut() const {
    return IfFalse(IsActive().Changes()).AsUnit();
}

}  // namespace homeroom
