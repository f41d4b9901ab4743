#pragma once

#include <cstdint>

#include "app/time/date_time_interval.h"
#include "platform/rx/property.h"

namespace homeroom {

class IUtcTimeService;
struct AdBoostSavegame;

/// The current school's advert boost: each school has its own.
class IAdBoostPersistence {
public:
    virtual ~IAdBoostPersistence() = default;

    /// Time beyond `maxSeconds` from now is lost.
    virtual void AddBoostTime(int64_t additionalSeconds, double factor, int64_t maxSeconds) = 0;
    virtual rx::ReadOnlyProperty<DateTimeInterval> Interval() const = 0;
    /// 0 before the first advert.
    virtual double Factor() const = 0;
};

struct AdBoostPersistenceDeps {
    AdBoostSavegame& _savegame;
    IUtcTimeService& _timeService;
};

class AdBoostPersistence final : public IAdBoostPersistence, private AdBoostPersistenceDeps {
public:
    using Deps = AdBoostPersistenceDeps;
    /// A start ahead of the clock is taken as now.
    explicit AdBoostPersistence(Deps deps);

    void AddBoostTime(int64_t additionalSeconds, double factor, int64_t maxSeconds) override;
    rx::ReadOnlyProperty<DateTimeInterval> Interval() const override { return _interval; }
    double Factor() const override;

private:
    rx::Property<DateTimeInterval> _interval;
};

}  // namespace homeroom
