#pragma once

#include <optional>
#include <vector>

#include "platform/json/fields.h"

namespace homeroom {

struct ReputationFundingTierEntry {
    /// From this reputation on.
    double Reputation = 0;
    /// Cash per game hour.
    double Funding = 0;
    JSON_FIELDS(Reputation, Funding);
};

/// The tiers may stand in any order; of two equal ones the first counts.
struct FundingConfig {
    std::vector<ReputationFundingTierEntry> ReputationFundingTiers;
    JSON_FIELDS(ReputationFundingTiers);

    void Validate() const;
    /// Throws `ArgumentOutOfRangeException` below the lowest tier.
    double GetFundingForReputation(double reputation) const;
    /// Empty if no tier pays more.
    std::optional<double> GetReputationForNextFundingIncrease(double funding) const;
};

}  // namespace homeroom
