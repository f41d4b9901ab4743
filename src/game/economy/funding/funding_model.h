#pragma once

#include <optional>

#include "platform/rx/property.h"

namespace homeroom {

class IReputationModel;
struct FundingConfig;

/// The regular income that the current school's reputation earns it.
class IFundingModel {
public:
    virtual ~IFundingModel() = default;

    /// Cash per game hour, before boosts.
    virtual rx::ReadOnlyProperty<double> CurrentFundings() const = 0;
    /// Empty at the top tier.
    virtual rx::ReadOnlyProperty<std::optional<double>> ReputationForNextFundingIncrease() const = 0;
};

struct FundingModelDeps {
    IReputationModel& _reputationModel;
    IDisposer& _disposer;
    const FundingConfig& _fundingConfig;
};

class FundingModel final : public IFundingModel, private FundingModelDeps {
public:
    using Deps = FundingModelDeps;
    explicit FundingModel(Deps deps);

    rx::ReadOnlyProperty<double> CurrentFundings() const override { return _currentFundings; }
    rx::ReadOnlyProperty<std::optional<double>> ReputationForNextFundingIncrease() const override {
        return _reputationForNextFundingIncrease;
    }

private:
    void RecalculateFunding(double reputation);

    rx::Property<double> _currentFundings;
    rx::Property<std::optional<double>> _reputationForNextFundingIncrease;
};

}  // namespace homeroom
