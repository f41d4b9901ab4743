#pragma once

#include "app/time/date_time_interval.h"

namespace homeroom {

class IBoostPool;
class IIdleCashPerSecondProvider;

class IIdleCashCalculationModel {
public:
    virtual ~IIdleCashCalculationModel() = default;

    /// The whole cash that the school earns in that time away, with the boosts that ran meanwhile.
    virtual double CalculateRewards(const DateTimeInterval& away) const = 0;
};

struct IdleCashCalculationModelDeps {
    IIdleCashPerSecondProvider& _idleCashPerSecondProvider;
    IBoostPool& _boostPool;
};

class IdleCashCalculationModel final : public IIdleCashCalculationModel, private IdleCashCalculationModelDeps {
public:
    using Deps = IdleCashCalculationModelDeps;
    explicit IdleCashCalculationModel(Deps deps) : Deps(deps) {}

    double CalculateRewards(const DateTimeInterval& away) const override;
};

}  // namespace homeroom
