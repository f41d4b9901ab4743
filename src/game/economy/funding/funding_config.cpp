/*
 * Looks up funding by reputation, and the reputation that the next raise needs, by scanning the
 * unsorted tiers.
 */
#include "game/economy/funding/funding_config.h"

#include <algorithm>
#include <ranges>

#include "platform/base/errors.h"
#include "platform/text/format.h"

namespace homeroom {

using Tier = ReputationFundingTierEntry;

// A tier at or below 0 means that no reputation from 0 up can make the lookup throw.
void FundingConfig::Validate() const {
    json::Require(std::ranges::any_of(ReputationFundingTiers, [](const Tier& tier) { return tier.Reputation <= 0; }),
                  "there must be a tier at reputation 0");
}

double FundingConfig::GetFundingForReputation(double reputation) const {
    auto reached =
        std::views::filter(ReputationFundingTiers, [=](const Tier& tier) { return tier.Reputation <= reputation; });
    if (reached.empty()) {
        throw ArgumentOutOfRangeException(text::Format("No FundingTier found for a reputation of {0}", reputation));
    }
    // With tiers 0 and 100, a reputation of 99 still gets the funding of tier 0.
    return std::ranges::max_element(reached, {}, &Tier::Reputation)->Funding;
}

std::optional<double> FundingConfig::GetReputationForNextFundingIncrease(double funding) const {
    // Strictly more, so a tier that pays the same doesn't count as an increase.
    auto better = std::views::filter(ReputationFundingTiers, [=](const Tier& tier) { return tier.Funding > funding; });
    if (better.empty()) return std::nullopt;
    return std::ranges::min_element(better, {}, &Tier::Funding)->Reputation;
}

}  // namespace homeroom
