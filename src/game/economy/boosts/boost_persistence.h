#pragma once

#include <cstdint>

#include "app/time/date_time_interval.h"
#include "platform/rx/collection.h"
#include "platform/rx/property.h"

namespace homeroom {

class IUtcTimeService;
struct BoostPoolSavegame;
struct BoostSavegame;

/// When a stored boost runs. A negative length reads as none.
DateTimeInterval IntervalOf(const BoostSavegame& boost);
/// Takes a start ahead of the clock as now, so that the boost has no more left than its length.
void StartNoLaterThanNow(BoostSavegame& boost, const IUtcTimeService& timeService);
/// Restarts a stored boost from now, with what was left of it and `seconds` more.
void ExtendBoost(BoostSavegame& boost, int64_t seconds, const IUtcTimeService& timeService);

/// The boosts that were bought with gems, in all schools.
class IBoostPersistence {
public:
    using BoostsByFactor = rx::ReadOnlyDictionary<double, rx::Property<DateTimeInterval>>;

    virtual ~IBoostPersistence() = default;

    /// Those that have run out stay listed.
    virtual BoostsByFactor Boosts() const = 0;
    /// Extends the boost of that factor, or starts one beside the others.
    virtual void AddBoostTime(int64_t seconds, double factor) = 0;
};

struct BoostPersistenceDeps {
    BoostPoolSavegame& _savegame;
    IUtcTimeService& _timeService;
};

class BoostPersistence final : public IBoostPersistence, private BoostPersistenceDeps {
public:
    using Deps = BoostPersistenceDeps;
    /// If a factor has two records, the first counts. Starts ahead of the clock are taken as now.
    explicit BoostPersistence(Deps deps);

    BoostsByFactor Boosts() const override { return _boosts; }
    void AddBoostTime(int64_t seconds, double factor) override;

private:
    void Publish(const BoostSavegame& boost);

    rx::Dictionary<double, rx::Property<DateTimeInterval>> _boosts;
};

}  // namespace homeroom
