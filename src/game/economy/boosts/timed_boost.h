#pragma once

#include "app/time/date_time_interval.h"
#include "platform/rx/property.h"

namespace homeroom {

/// How a boost combines with the others.
enum class BoostType { Additive = 0, Multiplicative = 1 };

/// A factor on the income, for a stretch of calendar time.
class ITimedBoost {
public:
    virtual ~ITimedBoost() = default;

    virtual DateTimeInterval BoostTimeInterval() const = 0;
    virtual double Factor() const = 0;
    virtual BoostType Type() const { return BoostType::Additive; }
};

class ITimedBoostModel : public ITimedBoost {
public:
    /// In seconds.
    virtual rx::ReadOnlyProperty<double> RemainingActiveTime() const = 0;
    virtual rx::ReadOnlyProperty<bool> IsActive() const = 0;
};

}  // namespace homeroom
