/*
 * Defines one shared set of keys for analytics, so that payloads use the same spelling wherever
 * they are built. Code passes a key through `ToString`, which makes `PremiumCurrency` the text
 * "PremiumCurrency"; renaming a key therefore changes the data that is sent.
 */
#pragma once

#include "platform/base/enum_names.h"

namespace homeroom {

/// The vocabulary of event names, sources, item types and context keys. The names are what is sent.
enum class AnalyticsKeys {
    // The numbers are written out, so adding or moving a key leaves the values of the others
    // alone.
    AreaUpgradeComplete = 0,
    DayComplete = 1,
    PremiumCurrency = 2,
    SoftCurrency = 3,
    DailyReward = 4,
    Day = 5,
    MissionBundleProgress = 6,
    BuyIap = 7,
    BuyIgp = 8,
    GemsPackAcquired = 9,
    InstantGemsAd = 10,
    ConsecutiveAdsRewards = 11,
    BuildTimeTotallySkipped = 12,
    BoughtPremiumItem = 13,
    BoughtPremiumAreaDecoration = 14,
    PremiumItem = 15,
    HiredStaff = 16,
    HiredPremiumTeacher = 17,
    PremiumTeacher = 18,
    HiredPremiumJanitor = 19,
    PremiumJanitor = 20,
    MilestoneId = 21,
    TutorialStepCompleted = 22,
    AreaUnlocked = 23,
    AreaId = 24,
    SchoolId = 25,
    SchoolUnlocked = 26,
    ItemId = 27,
    ItemName = 28,
    ItemAreaUpgraded = 29,
    Level = 30,
    MissionReward = 31,
    PremiumCook = 32,
    HiredPremiumCook = 33,
    Tier = 34,
};
// Repeats the keys from 0 to 34 in the order of the enum. A new key has to go into both lists.
ENUM_NAMES(AnalyticsKeys, AreaUpgradeComplete, DayComplete, PremiumCurrency, SoftCurrency, DailyReward, Day,
           MissionBundleProgress, BuyIap, BuyIgp, GemsPackAcquired, InstantGemsAd, ConsecutiveAdsRewards,
           BuildTimeTotallySkipped, BoughtPremiumItem, BoughtPremiumAreaDecoration, PremiumItem, HiredStaff,
           HiredPremiumTeacher, PremiumTeacher, HiredPremiumJanitor, PremiumJanitor, MilestoneId, TutorialStepCompleted,
           AreaUnlocked, AreaId, SchoolId, SchoolUnlocked, ItemId, ItemName, ItemAreaUpgraded, Level, MissionReward,
           PremiumCook, HiredPremiumCook, Tier);

}  // namespace homeroom
