/*
 * Turns running day numbers into places in the rotations, and checks the table's shape.
 */
#include "game/shop/daily_rewards/daily_rewards_config.h"

#include "platform/base/errors.h"
#include "platform/text/format.h"

namespace homeroom {

const DailyRewardsMapping& DailyRewardsConfig::MappingOf(int day) const {
    if (!IsMapped(day)) throw ArgumentOutOfRangeException(text::Format("Day: {0} not mapped.", day));
    // Day 9 gives rotation 8 / 7 = 1 and place 8 % 7 = 1: the second day of the second rotation.
    return Rotations[(day - 1) / DailyRewardsAmountPerRotation][(day - 1) % DailyRewardsAmountPerRotation];
}

int DailyRewardsConfig::FirstDayOfRotation(int day) const {
    // For day 9 this is 9 - 1 = 8.
    return IsMapped(day) ? day - (day - 1) % DailyRewardsAmountPerRotation : 1;
}

void DailyRewardsConfig::Validate() const {
    json::Require(!Rotations.empty(), "Rotations needs a rotation");
    for (const auto& rotation : Rotations) {
        // MappingOf relies on this length; a shorter rotation would be read past its end.
        json::Require(std::ssize(rotation) == DailyRewardsAmountPerRotation, "a rotation must have exactly seven days");
    }
    FallbackMapping.Validate();
}

}  // namespace homeroom
