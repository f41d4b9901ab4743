#pragma once

namespace homeroom {

class IProgressModel;
struct ProgressConfig;

/// What the current school's prestige level does to prices and reputation.
class IPrestigeCostProvider {
public:
    virtual ~IPrestigeCostProvider() = default;

    /// For items, cooks and janitors.
    virtual double CostMultiplier() const = 0;
    virtual double TeachersCostMultiplier() const = 0;
    /// The reputation that it took to reach this level. Exams and building requirements count from it.
    virtual double ReputationOffset() const = 0;
};

struct PrestigeCostModelDeps {
    IProgressModel& _progressModel;
    const ProgressConfig& _config;
};

class PrestigeCostModel final : public IPrestigeCostProvider, private PrestigeCostModelDeps {
public:
    using Deps = PrestigeCostModelDeps;
    explicit PrestigeCostModel(Deps deps) : Deps(deps) {}

    double CostMultiplier() const override;
    double TeachersCostMultiplier() const override;
    double ReputationOffset() const override;
};

}  // namespace homeroom
