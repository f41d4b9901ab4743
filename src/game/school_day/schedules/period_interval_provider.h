#pragma once

#include <optional>
#include <vector>

#include "game/school_day/schedules/schedule_slot.h"

namespace homeroom {

class IGameTimeProvider;

/// The periods in which one area is in use, as seen from the present time of day.
class IPeriodIntervalProvider {
public:
    virtual ~IPeriodIntervalProvider() = default;

    /// The first that has not begun.
    virtual std::optional<PeriodInterval> GetNextStartInterval() const = 0;
    /// The first that has not ended.
    virtual std::optional<PeriodInterval> GetNextEndInterval() const = 0;
    /// The last that has not ended.
    virtual std::optional<PeriodInterval> GetLastEndInterval() const = 0;
    virtual std::optional<PeriodInterval> CurrentInterval() const = 0;
    /// Sorted by their start.
    virtual const std::vector<PeriodInterval>& PeriodIntervals() const = 0;
};

class PeriodIntervalProvider final : public IPeriodIntervalProvider {
public:
    PeriodIntervalProvider(const IGameTimeProvider& timeProvider, std::vector<PeriodInterval> intervals);

    std::optional<PeriodInterval> GetNextStartInterval() const override;
    std::optional<PeriodInterval> GetNextEndInterval() const override;
    std::optional<PeriodInterval> GetLastEndInterval() const override;
    std::optional<PeriodInterval> CurrentInterval() const override;
    const std::vector<PeriodInterval>& PeriodIntervals() const override { return _intervals; }

private:
    TimeSpan Now() const;

    const IGameTimeProvider& _timeProvider;
    std::vector<PeriodInterval> _intervals;
};

}  // namespace homeroom
