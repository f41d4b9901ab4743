#pragma once

#include <optional>

#include "game/areas/ids/area_id.h"
#include "game/school_day/ids/school_id.h"
#include "platform/base/enum_names.h"

namespace homeroom {

/// "Gold" is cash and "SuperCash" gems. A "Lifetime" kind counts from the first day, the others from the mission's
/// start.
enum class MissionRequirementType {
    AutoUnlock = 0,
    HaveCash = 1,
    GoldEarnedLifetime = 3,
    GoldSpentLifetime = 4,
    EarnGold = 5,
    WatchXNumberOfAds = 9,
    BeActiveForXConsecutiveDays = 10,
    SuperCashSpent = 16,
    SuperCashEarned = 17,
    SuperCashSpentLifetime = 18,
    SuperCashEarnedLifetime = 19,
    GoldSpent = 21,
    UseAdBoost = 27,
    HireAmountOfStandardTeachers = 28,
    HireAmountOfPremiumTeachers = 29,
    HireAmountOfAnyTeacher = 30,
    AmountOfTrashesCleanedByThePlayer = 31,
    AmountOfTrashesCleanedByJanitors = 32,
    AmountOfTrashesCleanedInAnyWay = 33,
    BuildRoom = 34,
    ReachReputation = 35,
    BuyItemInClass = 36,
    UpgradeItemInClass = 37,
    PrestigeReached = 38,
};
ENUM_NAMES(MissionRequirementType, AutoUnlock, HaveCash, GoldEarnedLifetime, GoldSpentLifetime, EarnGold,
           WatchXNumberOfAds, BeActiveForXConsecutiveDays, SuperCashSpent, SuperCashEarned, SuperCashSpentLifetime,
           SuperCashEarnedLifetime, GoldSpent, UseAdBoost, HireAmountOfStandardTeachers, HireAmountOfPremiumTeachers,
           HireAmountOfAnyTeacher, AmountOfTrashesCleanedByThePlayer, AmountOfTrashesCleanedByJanitors,
           AmountOfTrashesCleanedInAnyWay, BuildRoom, ReachReputation, BuyItemInClass, UpgradeItemInClass,
           PrestigeReached);

/// One condition that unlocks a bundle, or unlocks or completes a mission.
struct MissionRequirementDto {
    int Id = 0;
    MissionRequirementType RequirementType = MissionRequirementType::AutoUnlock;
    std::optional<homeroom::AreaId> AreaId;
    std::optional<homeroom::SchoolId> SchoolId;
    /// For items to buy or upgrade: their `AreaItemVisualType`.
    int SubType = 0;
    /// For items to upgrade: how many have to reach the level in `RequiredValue`.
    int Amount = 0;
    double RequiredValue = 0;

    /// These throw `ContentException` if the row names none.
    homeroom::AreaId RequiredArea() const;
    homeroom::SchoolId RequiredSchool() const;
};

}  // namespace homeroom
