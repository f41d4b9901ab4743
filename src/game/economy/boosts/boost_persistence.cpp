/*
 * Turns stored boosts into intervals and keeps one published interval per factor. Loading and
 * adding time both correct a start that lies ahead of the clock before they publish, and the
 * record is changed before watchers are told.
 */
#include "game/economy/boosts/boost_persistence.h"

#include "app/time/time_service.h"
#include "game/economy/boosts/boost_savegame.h"

namespace homeroom {

DateTimeInterval IntervalOf(const BoostSavegame& boost) {
    const auto start = boost.StartTimestamp.Time();
    return {start, start.AddSeconds(std::max(0.0, static_cast<double>(boost.ActiveTime)))};
}

void StartNoLaterThanNow(BoostSavegame& boost, const IUtcTimeService& timeService) {
    // A clock that was ahead when the boost began would otherwise stretch it by as much, however far that was.
    const DateTime now = timeService.Now();
    if (boost.StartTimestamp.Time() > now) boost.StartTimestamp.SetTime(now);
}

void ExtendBoost(BoostSavegame& boost, int64_t seconds, const IUtcTimeService& timeService) {
    StartNoLaterThanNow(boost, timeService);
    // Measured before the start moves, as the interval depends on it. With 600 seconds left and
    // 1800 added the new length is 2400. A fraction of a second is dropped.
    boost.ActiveTime = seconds + static_cast<int64_t>(timeService.GetSecondsUntil(IntervalOf(boost)));
    boost.StartTimestamp.SetTime(timeService.Now());
}

BoostPersistence::BoostPersistence(Deps deps) : Deps(deps) {
    for (auto& boost : _savegame.BoostSavegames) {
        StartNoLaterThanNow(boost, _timeService);
        if (!_boosts.ContainsKey(boost.Factor)) Publish(boost);
    }
}

void BoostPersistence::AddBoostTime(int64_t seconds, double factor) {
    auto& records = _savegame.BoostSavegames;
    const auto found = std::ranges::find(records, factor, &BoostSavegame::Factor);
    // The factor is matched exactly, and without a match a new record is appended.
    auto& boost = found != records.end() ? *found : records.emplace_back();
    boost.Factor = factor;
    ExtendBoost(boost, seconds, _timeService);
    Publish(boost);
}

void BoostPersistence::Publish(const BoostSavegame& boost) {
    if (const auto* interval = _boosts.Find(boost.Factor)) {
        // Updated in place, so that a boost already built on this property follows the new
        // interval. A new factor is added instead, which those who observe the dictionary hear of.
        interval->SetValue(IntervalOf(boost));
    } else {
        _boosts.Add(boost.Factor, rx::Property(IntervalOf(boost)));
    }
}

}  // namespace homeroom
