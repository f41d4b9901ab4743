/*
 * Lets a panel ask for a finished text without handling terms, sprites or colors itself. Each
 * function returns a string of its own that does not follow a later language switch, so the caller
 * has to ask again after one. Flags such as canPay only choose the color; the check behind them is
 * the caller's. Views passed in need to live only for the length of the call.
 */
#pragma once

#include <string>
#include <string_view>

namespace homeroom {

// A declaration is enough for a reference parameter. Callers that create a ClassId need its own
// header.
struct ClassId;
// Declared without a type, so the underlying type is int and the definition has to agree.
enum class ScheduleSlot;

/// Turns numbers, durations and names into the rich texts that panels show, in the current language.
namespace LocalizationKeys {

// Price labels: a verb over the price, which is red if it cannot be paid.
std::string Hire(double amount, bool canPay);
std::string Upgrade(double amount, bool canPay);
std::string Buy(double amount, bool canPay);
// The premium labels show the price in gems.
std::string PremiumHire(double amount, bool canPay);
std::string PremiumUpgrade(double amount, bool canPay);
std::string PremiumBuy(double amount, bool canPay);

// Amounts, captions and requirements.
std::string Cash(double amount);
std::string SuperCash(double amount);
std::string Reputation(double reputation);
std::string BuildPanelReputation(double reputation);
std::string BuildPanelClock(double seconds);
std::string BuildPanelStudents(double count);
std::string CollectX2();
std::string Boost();
// Gives the same text as Boost.
std::string AdButtonWithPlay();
std::string PrestigeReputation(double reputation, bool canPrestige);
// Shows every digit of the reputation, without shortening.
std::string RequiredReputation(int reputation, bool canPrestige);
std::string RequiredUnlock(int reputation, bool canUnlock);
std::string FinishBuild(double gems, bool canPay);
std::string BuyForSupercash(double amount);
std::string NotEnoughCash();
std::string NotEnoughGems();
std::string RequirementsNotMet();
std::string MaxLevel();
// Only the verb; the overload with an amount adds the price.
std::string Upgrade();
std::string Buy();

// Terms with their blanks filled in.
std::string AssignedTo(std::string_view name);
// Pass the name in its normal spelling, as it is lowered here where the language wants it.
std::string ChooseWallsAndFloors(std::string_view subName);
std::string UpgradeYourClassroomToIncreaseYourKnowledge(std::string_view statLabel);
std::string IdleCashGainedDescription(double multiplier);
std::string Level(int level);
std::string LevelNoColon(int level);
std::string XTimes(double value);
std::string Day(int day);
std::string DailyMissionX(int number);
std::string DailyRewardTeacher(std::string_view school);
std::string UnlockedSchoolDescription(std::string_view school);
std::string UnlockedPrestigedDescription(std::string_view school);
std::string AreaConstructionComplete(std::string_view name, std::string_view type);
std::string ErrorCode(std::string_view code);
// Pass the platform the player is on now; the text names the other one.
std::string IfYouWishToSwitchTo(bool isAndroid);
std::string IdleCashPanelMaxIdleTime(double seconds);
std::string OfflineTime(double seconds);
std::string DailyMissionsResetIn(double seconds);
std::string SkipBuildTimeCooldownMessage(double seconds);

// Fixed forms and names.
std::string TimesX(double value);
std::string XOutOfY(double x, double y);
// Takes parts that are already formatted, such as two results of Cash.
std::string XOutOfY(std::string_view x, std::string_view y);
std::string BuildClassroom(std::string_view className);
/// The same words in every language.
std::string TeacherName(std::string_view name);
std::string Days(int value);
std::string Hours(int value);
std::string Minutes(int value);
std::string Seconds(double seconds);
// Empty for ScheduleSlot::None.
std::string GetNameForSchoolSchedule(ScheduleSlot scheduleSlot);
// Throws ArgumentOutOfRangeException for a ClassValue outside 0 to 5.
std::string GetClassName(const ClassId& id);
// amountOfFractions limits how many units appear; units that are zero do not count. The result can
// be empty.
std::string DurationAdaptiveShort(double seconds, int amountOfFractions);

// What a mission asks for.
std::string MissionGoldEarnedLifetime(double amount);
std::string MissionGoldSpentLifetime(double amount);
std::string MissionGoldSpent(double amount);
std::string MissionEarnGold(double amount);
std::string MissionGemsEarnedLifetime(double amount);
std::string MissionGemsSpentLifetime(double amount);
std::string MissionGemsSpent(double amount);
std::string MissionGemsEarned(double amount);
// An amount of 1 has its own wording, here and in the missions down to the standard teachers.
std::string MissionWatchXNumberOfAds(int amount);
std::string MissionBeActiveForXConsecutiveDays(int amount);
std::string MissionUseAdBoost(int amount);
std::string MissionHireAmountOfAnyTeacher(int amount);
std::string MissionHireAmountOfPremiumTeachers(int amount);
std::string MissionHireAmountOfStandardTeachers(int amount);
std::string MissionAmountOfTrashesCleanedByJanitors(int amount);
std::string MissionAmountOfTrashesCleanedByThePlayer(int amount);
std::string MissionAmountOfTrashesCleanedInAnyWay(int amount);
std::string MissionHaveCash(double amount, std::string_view schoolName);
std::string MissionBuildRoom(std::string_view room, std::string_view schoolName);
std::string MissionReachReputation(int reputation, std::string_view schoolName);
std::string MissionReachPrestige(int prestige, std::string_view schoolName);
// For an amount of 1 the item's name stands without a count.
std::string MissionBuyItemInClassMissionDescription(int amount, std::string_view itemName, std::string_view room);
std::string MissionUpgradeItemInClassMissionDescription(int amount, std::string_view itemName, std::string_view room,
                                                        int level);

}  // namespace LocalizationKeys
}  // namespace homeroom
