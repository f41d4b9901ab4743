#pragma once

#include <vector>

#include "platform/json/fields.h"

namespace homeroom {

struct DailyRewardsMapping {
    /// A row of the table of game items.
    int GameItemId = 0;
    /// Which teacher, or which tier of instant cash.
    int SubItem = 0;
    int Amount = 1;
    JSON_FIELDS(GameItemId, SubItem, Amount);

    void Validate() const { json::Require(GameItemId > 0 && Amount > 0, "GameItemId and Amount must be positive"); }
};

struct DailyRewardsConfig {
    static constexpr int DailyRewardsAmountPerRotation = 7;

    /// The days count on from one rotation to the next, from 1.
    std::vector<std::vector<DailyRewardsMapping>> Rotations;
    /// Takes the place of a teacher whom the player has already.
    DailyRewardsMapping FallbackMapping;
    JSON_FIELDS(Rotations, FallbackMapping);

    int MaxRewardDays() const { return int(Rotations.size()) * DailyRewardsAmountPerRotation; }
    bool IsMapped(int day) const { return day >= 1 && day <= MaxRewardDays(); }
    /// Throws `ArgumentOutOfRangeException` for a day that has none.
    const DailyRewardsMapping& MappingOf(int day) const;
    /// The first day of the rotation that holds `day`; of the first rotation, if none does.
    int FirstDayOfRotation(int day) const;
    void Validate() const;
};

}  // namespace homeroom
