/*
 * Follows the reputation and derives from it both the current funding and the reputation at which
 * it next grows.
 */
#include "game/economy/funding/funding_model.h"

#include "game/economy/funding/funding_config.h"
#include "game/school_day/reputation/reputation_model.h"

namespace homeroom {

FundingModel::FundingModel(Deps deps) : Deps(deps) {
    _reputationModel.Reputation()
        .Subscribe([this](double reputation) { RecalculateFunding(reputation); })
        .AddTo(_disposer);
}

void FundingModel::RecalculateFunding(double reputation) {
    // This lookup may throw, so it comes before either property is set and a failure leaves both
    // as they were.
    const double funding = _fundingConfig.GetFundingForReputation(reputation);
    _currentFundings.SetValue(funding);
    _reputationForNextFundingIncrease.SetValue(_fundingConfig.GetReputationForNextFundingIncrease(funding));
}

}  // namespace homeroom
