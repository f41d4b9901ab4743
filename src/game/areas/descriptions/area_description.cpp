/*
 * Checks the description of an area and its optional parts, translates its names, and works out
 * the reputation that building it takes.
 */
#include "game/areas/descriptions/area_description.h"

#include <algorithm>
#include <cmath>

#include "extensions/time_extensions.h"
#include "game/school_day/progress/prestige_cost_model.h"
#include "ui/localization/script_localization.h"

namespace homeroom {

double ConstructableAreaDescription::MinimumReputation(const IPrestigeCostProvider& prestigeCostProvider) const {
    // With an offset of 100 and a Reputation of 50, the area needs 150.
    return prestigeCostProvider.ReputationOffset() + Reputation;
}

void ConstructableAreaDescription::Validate() const {
    json::Require(ConstructionSeconds > 0, "ConstructionSeconds must be positive");
    // A cost of 12.5 fails, because its floor is 12.
    json::Require(CashCost >= 0 && CashCost == std::floor(CashCost), "CashCost must be a whole number");
}

void StatsAreaDescription::Validate() const {
    json::Require(StatDeliveryKind != AreaStatDeliveryKind::None, "StatDeliveryKind is missing");
    // The test for above 0 comes first, as the remainder by 0 is undefined. A cooldown of 600
    // passes, since 3600 % 600 is 0, while 7 leaves 2.
    json::Require(StatsDeliveryCooldown > 0 && TimeConstants::SecondsInHour % StatsDeliveryCooldown == 0,
                  "StatsDeliveryCooldown must divide an hour");
}

std::string AreaDescription::Name() const {
    return ScriptLocalization::Translate(NameTerm);
}

std::string AreaDescription::SubName() const {
    return ScriptLocalization::Translate(SubNameTerm);
}

void AreaDescription::Validate() const {
    json::Require(std::ranges::count(AreaGlossary::All, AreaId) == 1, "the area is unknown");
    json::Require(!NameTerm.empty() && !SubNameTerm.empty(), "an area needs a name and a sub-name");
}

}  // namespace homeroom
