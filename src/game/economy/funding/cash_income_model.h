#pragma once

#include "platform/di/scope.h"
#include "platform/rx/subject.h"

namespace homeroom {

class IBoostInformationProvider;
class ICashPersistence;
class IFundingModel;
class IGameTimeProvider;

struct HourlyIncome {
    /// With the boosts.
    double Cash = 0;
    double BoostFactor = 1;
};

class ICashIncomeModel {
public:
    virtual ~ICashIncomeModel() = default;
    virtual rx::Observable<HourlyIncome> OnIncomePaid() const = 0;
};

struct CashIncomeModelDeps {
    IGameTimeProvider& _gameTimeProvider;
    ICashPersistence& _cashPersistence;
    IFundingModel& _fundingModel;
    IDisposer& _disposer;
    IBoostInformationProvider& _boostInformationProvider;
};

/// Pays the funding whenever the game clock reaches a new hour. A jump pays once, however far it goes, so this has to
/// be initialised after the daily cycle has set the clock to the first morning.
class CashIncomeModel final : public ICashIncomeModel, public IInitializable, private CashIncomeModelDeps {
public:
    using Deps = CashIncomeModelDeps;
    explicit CashIncomeModel(Deps deps) : Deps(deps) {}

    void Initialize() override;
    rx::Observable<HourlyIncome> OnIncomePaid() const override { return _incomePaid; }

private:
    void Pay();

    rx::Subject<HourlyIncome> _incomePaid;
};

}  // namespace homeroom
