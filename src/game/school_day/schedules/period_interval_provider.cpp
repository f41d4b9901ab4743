/*
 * Answers questions about a set of periods by comparing them with the time of day at the moment of
 * the call. The searches rely on the order by start that the constructor sets up, and give an
 * empty result when no period fits.
 */
#include "game/school_day/schedules/period_interval_provider.h"

#include "extensions/enumerable_extensions.h"
#include "game/school_day/clock/game_time_model.h"

namespace homeroom {

PeriodIntervalProvider::PeriodIntervalProvider(const IGameTimeProvider& timeProvider,
                                               std::vector<PeriodInterval> intervals)
    : _timeProvider(timeProvider), _intervals(std::move(intervals)) {
    // Periods that start at the same time keep the order in which they were passed in.
    std::ranges::stable_sort(_intervals, {}, &PeriodInterval::In);
}

std::optional<PeriodInterval> PeriodIntervalProvider::GetNextStartInterval() const {
    // A period that starts right now has begun. With periods from 9 to 10 and from 11 to 12, 9:00
    // gives the second.
    return FirstOrEmpty(_intervals, [&](const PeriodInterval& interval) { return interval.In > Now(); });
}

std::optional<PeriodInterval> PeriodIntervalProvider::GetNextEndInterval() const {
    return FirstOrEmpty(_intervals, [&](const PeriodInterval& interval) { return interval.Out > Now(); });
}

std::optional<PeriodInterval> PeriodIntervalProvider::GetLastEndInterval() const {
    // Last means the latest start, not the latest end. In the same example 9:30 gives the period
    // from 11 to 12, and 12:00 gives nothing.
    return LastOrEmpty(_intervals, [&](const PeriodInterval& interval) { return interval.Out > Now(); });
}

std::optional<PeriodInterval> PeriodIntervalProvider::CurrentInterval() const {
    return FirstOrEmpty(_intervals, [&](const PeriodInterval& interval) { return interval.InPeriod(Now()); });
}

TimeSpan PeriodIntervalProvider::Now() const {
    return _timeProvider.CurrentTime().Value().TimeOfDay();
}

}  // namespace homeroom
