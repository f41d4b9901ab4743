/*
 * Builds the texts that panels show by joining translated terms with numbers, durations, sprites
 * and colors. The public functions are thin and lean on a few helpers: Fill puts values into a
 * term's blanks, RedUnless colors what is not met, and Goal and Stressed mark the parts of a
 * mission. Each call builds its text anew in the language of that moment. A text built before a
 * language switch stays as it was until the caller asks again.
 */
#include "ui/localization/localization_keys.h"

#include <array>

#include "core/formatting/number_formatter.h"
#include "core/formatting/time_formatter.h"
#include "extensions/string_extensions.h"
#include "game/school_day/ids/class_id.h"
#include "game/school_day/schedules/schedule_slot.h"
#include "platform/base/info_log.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "ui/localization/script_localization.h"
#include "ui/localization/translations.h"
#include "ui/style/colors.h"
#include "ui/style/inline_sprite.h"

namespace homeroom::LocalizationKeys {
namespace {

namespace Terms = ScriptLocalization;
using NumberFormatter::FormatSuperCash;
using NumberFormatter::MinifyFormat;

// Goes to the icon alone, so the text behind it keeps its own size.
constexpr float BuildPanelAddSize = 20;

// Blanks are numbered, so a translation may put the values in another order. Raw numbers take the
// form of the current culture, which Translations::SetCurrentLanguageCode sets along with the
// language.
std::string Fill(std::string_view format, const auto&... values) {
    return text::Format(text::CurrentCulture(), format, values...);
}

// The given color is for the met case only. Red replaces it otherwise, whatever the caller passed.
std::string RedUnless(bool isMet, std::string_view text, Color color) {
    return Colorize(text, isMet ? color : LVTColors::Red);
}

// The verb and the sprite stay outside the color, so only the amount turns red.
std::string CashLabel(const std::string& verb, double amount, bool canPay) {
    return verb + '\n' + InLineSprite::Cash + ' ' + RedUnless(canPay, MinifyFormat(amount), LVTColors::White);
}

// Purple marks a price that can be paid, where CashLabel uses white. The amount goes through
// MinifyFormat, while SuperCash uses FormatSuperCash.
std::string GemLabel(const std::string& verb, double amount, bool canPay) {
    return verb + '\n' + InLineSprite::SuperCash + ' ' + RedUnless(canPay, MinifyFormat(amount), LVTColors::Purple);
}

// Resizes the icon before the text is appended, so the text is not part of the resize.
std::string BuildPanelLine(std::string_view icon, const std::string& text) {
    return AddResizeWithOffset(icon, BuildPanelAddSize) + ' ' + text;
}

// The number of units goes on as TimeSuffixCount: 1 for the maximum idle time, 2 for the other
// callers.
std::string Duration(double seconds, int units) {
    return TimeFormatter::ConvertTimeToString(seconds, {.TimeSuffixCount = units});
}

/// German nouns keep their capital in the middle of a sentence.
std::string InSentence(std::string_view noun) {
    // An exact comparison is enough, because a locale such as "de_AT" was cut to its language part
    // when the language was set.
    return Translations::CurrentLanguageCode() == "de" ? std::string(noun) : text::ToLower(noun);
}

// Taking a text::Arg lets counts, levels and names share this one helper.
std::string Stressed(const text::Arg& value) {
    return Colorize(value.Write(), LVTColors::MissionOrange);
}

// Applied around the color, so that a sprite and its amount, as in Goal(Cash(amount)), hold
// together on one line. Names of schools and rooms use Stressed alone and may wrap.
std::string Goal(const text::Arg& value) {
    return NonBreaking(Stressed(value));
}

// Only exactly 1 takes the singular term; 0 takes the plural one. Both get the goal as {0}, so a
// singular term may show the number or leave it out.
std::string CountedGoal(int amount, std::string_view one, std::string_view many) {
    return Fill(amount == 1 ? one : many, Goal(amount));
}

/// An item's name may be singular or plural, so a count is set apart from it.
std::string Items(int amount, std::string_view itemName) {
    // One "Desk" reads "Desk", three read "3 × Desk". The count and the name are colored together.
    return Stressed(amount == 1 ? std::string(itemName) : Fill("{0} × {1}", amount, itemName));
}

}  // namespace

std::string Hire(double amount, bool canPay) {
    return CashLabel(Terms::Hire(), amount, canPay);
}

std::string Upgrade(double amount, bool canPay) {
    return CashLabel(Terms::Upgrade(), amount, canPay);
}

std::string Buy(double amount, bool canPay) {
    return CashLabel(Terms::Buy(), amount, canPay);
}

// The premium labels use the same verbs as the cash labels. Only the sprite, and the color of a
// payable price, differ.
std::string PremiumHire(double amount, bool canPay) {
    return GemLabel(Terms::Hire(), amount, canPay);
}

std::string PremiumUpgrade(double amount, bool canPay) {
    return GemLabel(Terms::Upgrade(), amount, canPay);
}

std::string PremiumBuy(double amount, bool canPay) {
    return GemLabel(Terms::Buy(), amount, canPay);
}

// Carries no color of its own, so that callers such as the mission texts can color the sprite and
// the amount as one.
std::string Cash(double amount) {
    return InLineSprite::Cash + ' ' + MinifyFormat(amount);
}

std::string SuperCash(double amount) {
    return InLineSprite::SuperCash + ' ' + FormatSuperCash(amount);
}

std::string Reputation(double reputation) {
    return InLineSprite::Reputation + ' ' + MinifyFormat(reputation);
}

std::string BuildPanelReputation(double reputation) {
    return BuildPanelLine(InLineSprite::Reputation, MinifyFormat(reputation));
}

std::string BuildPanelClock(double seconds) {
    return BuildPanelLine(InLineSprite::Clock, TimeFormatter::ConvertTimeToLongString(seconds));
}

// The plus sign shows the count as a gain, not as a total.
std::string BuildPanelStudents(double count) {
    return BuildPanelLine(InLineSprite::MultipleStudent, '+' + MinifyFormat(count) + ' ' + Terms::Students());
}

std::string CollectX2() {
    return InLineSprite::AdIcon + ' ' + Terms::CollectX2();
}

std::string Boost() {
    return InLineSprite::AdIcon + ' ' + Terms::Boost();
}

// Shares its text with Boost, so a change there shows up here too.
std::string AdButtonWithPlay() {
    return Boost();
}

// Here the color takes in the sprite as well, since the whole result of Reputation is passed to
// RedUnless.
std::string PrestigeReputation(double reputation, bool canPrestige) {
    return Terms::Prestige() + '\n' + RedUnless(canPrestige, Reputation(reputation), LVTColors::White);
}

// std::to_string neither shortens nor groups the digits: 12500 stays "12500", where Reputation
// would send it through MinifyFormat.
std::string RequiredReputation(int reputation, bool canPrestige) {
    return Terms::Required() + "\r\n" + InLineSprite::Reputation +
           RedUnless(canPrestige, std::to_string(reputation), LVTColors::NavyBlue);
}

std::string RequiredUnlock(int reputation, bool canUnlock) {
    return Terms::Unlock() + "\r\n" + InLineSprite::Reputation + ' ' +
           RedUnless(canUnlock, std::to_string(reputation), LVTColors::White);
}

// The price stands above the caption, the reverse of the other price labels. It is resized first
// and colored afterwards, sprite included.
std::string FinishBuild(double gems, bool canPay) {
    return RedUnless(canPay, AddResizeWithOffset(SuperCash(gems), 5), LVTColors::Purple) + "\n " + Terms::FinishBuild();
}

std::string BuyForSupercash(double amount) {
    return Fill(Terms::BuyFor(), SuperCash(amount));
}

std::string NotEnoughCash() {
    return Terms::NotEnoughCash();
}

std::string NotEnoughGems() {
    return Terms::NotEnoughSuperCash();
}

std::string RequirementsNotMet() {
    return Terms::RequirementsToBuildNotMet();
}

std::string MaxLevel() {
    return Terms::MaxLevel();
}

// Without a price there is nothing to color, so this overload gives the bare verb.
std::string Upgrade() {
    return Terms::Upgrade();
}

std::string Buy() {
    return Terms::Buy();
}

std::string AssignedTo(std::string_view name) {
    return Fill(Terms::AssignedTo(), name);
}

// The name lands inside a sentence, so it is put in lower case except in German.
std::string ChooseWallsAndFloors(std::string_view subName) {
    return Fill(Terms::ChooseWallsAndFloors(), InSentence(subName));
}

std::string UpgradeYourClassroomToIncreaseYourKnowledge(std::string_view statLabel) {
    return Fill(Terms::UpgradeClassroomToIncreaseYourKnowledge(), statLabel);
}

// The multiplier is passed as a raw number, so its decimal sign follows the culture.
std::string IdleCashGainedDescription(double multiplier) {
    return Fill(Terms::IdleCashGainedDescription(), multiplier);
}

std::string Level(int level) {
    return Fill(Terms::Level(), level);
}

std::string LevelNoColon(int level) {
    return Fill(Terms::LevelNoColon(), level);
}

std::string XTimes(double value) {
    return Fill(Terms::XTimes(), value);
}

std::string Day(int day) {
    return Fill(Terms::DailyRewardsDay(), day);
}

std::string DailyMissionX(int number) {
    return Fill(Terms::DailyMissionX(), number);
}

std::string DailyRewardTeacher(std::string_view school) {
    return Fill(Terms::DailyRewardTeacher(), school);
}

std::string UnlockedSchoolDescription(std::string_view school) {
    return Fill(Terms::UnlockedSchoolDescription(), school);
}

std::string UnlockedPrestigedDescription(std::string_view school) {
    return Fill(Terms::YouJustPrestige(), school);
}

// Only the type is fitted to the middle of a sentence. The name goes in as given.
std::string AreaConstructionComplete(std::string_view name, std::string_view type) {
    return Fill(Terms::AreaUnlockedDescription(), name, InSentence(type));
}

std::string ErrorCode(std::string_view code) {
    return Fill(Terms::ErrorCode(), code);
}

// Names the other platform: a player on Android is told about Apple, and the reverse.
std::string IfYouWishToSwitchTo(bool isAndroid) {
    return Fill(Terms::IfYouWishToSwitchPlatformDescription(), isAndroid ? Terms::Apple() : Terms::Android());
}

std::string IdleCashPanelMaxIdleTime(double seconds) {
    return Fill(Terms::IdleCashPanelMaxIdleTime(), Duration(seconds, 1));
}

std::string OfflineTime(double seconds) {
    return Fill(Terms::OfflineTime(), Duration(seconds, 2));
}

std::string DailyMissionsResetIn(double seconds) {
    return Fill(Terms::DailyMissionsResetIn(), Duration(seconds, 2));
}

// The duration is appended here and not filled into a blank, so the term needs no {0}.
std::string SkipBuildTimeCooldownMessage(double seconds) {
    return Terms::Cooldown_time_() + ' ' + Duration(seconds, 2);
}

// The pattern is fixed in code and the same in every language, whereas XTimes takes its pattern
// from a term.
std::string TimesX(double value) {
    return Fill("{0}x", value);
}

std::string XOutOfY(double x, double y) {
    return Fill("{0}/{1}", x, y);
}

// For values that are already formatted. The overload for doubles leaves their form to the
// culture.
std::string XOutOfY(std::string_view x, std::string_view y) {
    return Fill("{0}/{1}", x, y);
}

// The class name comes first in every language, because the order is fixed here and not in a term.
std::string BuildClassroom(std::string_view className) {
    return Fill("{0} {1}", className, Terms::Class());
}

std::string TeacherName(std::string_view name) {
    return Fill("Professor {0}", name);
}

// The suffixes for days, hours and minutes are literals, while Seconds takes its own from a term.
std::string Days(int value) {
    return Fill("{0}d", value);
}

std::string Hours(int value) {
    return Fill("{0}h", value);
}

// Padded to two digits, so 5 gives "05m".
std::string Minutes(int value) {
    return Fill("{0:D2}m", value);
}

std::string Seconds(double seconds) {
    return MinifyFormat(seconds) + Terms::SecondsShort();
}

// Each slot of the enum needs its own case here. None gives an empty text.
std::string GetNameForSchoolSchedule(ScheduleSlot scheduleSlot) {
    switch (scheduleSlot) {
        case ScheduleSlot::None: return {};
        case ScheduleSlot::Class1: return Terms::Class1();
        case ScheduleSlot::Class2: return Terms::Class2();
        case ScheduleSlot::Class3: return Terms::Class3();
        case ScheduleSlot::Class4: return Terms::Class4();
        case ScheduleSlot::Class5: return Terms::Class5();
        case ScheduleSlot::Class6: return Terms::Class6();
        case ScheduleSlot::LunchBreak: return Terms::LunchBreak();
        case ScheduleSlot::HallwayBreak1: return Terms::FirstBreak();
        case ScheduleSlot::HallwayBreak2: return Terms::LastBreak();
        case ScheduleSlot::GoHome: return Terms::GoHome();
        // An unmapped slot is logged and shown by its plain value, so the panel still gets a text.
        default: info_log::Write(text::Format("{0} not set", scheduleSlot)); return text::ToString(scheduleSlot);
    }
}

std::string GetClassName(const ClassId& id) {
    // Holds functions, not texts, so the name is looked up in the language of the call. The
    // position is the ClassValue: 0 gives ClassA and 5 gives ClassF, so the order must not change.
    constexpr std::array names{Terms::ClassA, Terms::ClassB, Terms::ClassC,
                               Terms::ClassD, Terms::ClassE, Terms::ClassF};
    // std::ssize is signed, which keeps a negative value negative in the comparison. Both -1 and 6
    // end in the exception.
    if (id.ClassValue < 0 || id.ClassValue >= std::ssize(names)) {
        throw ArgumentOutOfRangeException("Class name not mapped");
    }
    return names[id.ClassValue]();
}

// Shows at most amountOfFractions units, largest first, and cuts off the rest without rounding.
// 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, so a limit of 2 gives "1d 2h" and a
// limit of 3 gives "1d 2h 03m". The text is empty for less than one second, for negative time and
// for a limit of 0.
std::string DurationAdaptiveShort(double seconds, int amountOfFractions) {
    const auto span = TimeSpan::FromSeconds(seconds);
    std::string text;
    const auto append = [&](int count, const std::string& unit) {
        // A unit that is zero is skipped without using up the limit: 86700 seconds with a limit of
        // 2 give "1d 05m".
        if (count <= 0 || amountOfFractions <= 0) return;
        text += unit;
        // The parameter itself counts down, as the lambda holds it by reference.
        --amountOfFractions;
    };
    // The order matters, because the units called first use up the limit.
    append(span.Days(), Days(span.Days()));
    append(span.Hours(), ' ' + Hours(span.Hours()));
    append(span.Minutes(), ' ' + Minutes(span.Minutes()));
    append(span.Seconds(), ' ' + Seconds(span.Seconds()));
    return text;
}

// The sprite and the amount are built first and then stressed as one piece. The other gold and gem
// missions work alike and differ in the term and the currency.
std::string MissionGoldEarnedLifetime(double amount) {
    return Fill(Terms::MissionGoldEarnedLifetime(), Goal(Cash(amount)));
}

std::string MissionGoldSpentLifetime(double amount) {
    return Fill(Terms::MissionGoldSpentLifetime(), Goal(Cash(amount)));
}

std::string MissionGoldSpent(double amount) {
    return Fill(Terms::MissionGoldSpent(), Goal(Cash(amount)));
}

std::string MissionEarnGold(double amount) {
    return Fill(Terms::MissionEarnGold(), Goal(Cash(amount)));
}

std::string MissionGemsEarnedLifetime(double amount) {
    return Fill(Terms::MissionGemsEarnedLifetime(), Goal(SuperCash(amount)));
}

std::string MissionGemsSpentLifetime(double amount) {
    return Fill(Terms::MissionGemsSpentLifetime(), Goal(SuperCash(amount)));
}

std::string MissionGemsSpent(double amount) {
    return Fill(Terms::MissionGemsSpent(), Goal(SuperCash(amount)));
}

std::string MissionGemsEarned(double amount) {
    return Fill(Terms::MissionGemsEarned(), Goal(SuperCash(amount)));
}

// The singular is a term of its own, so a translation can word it freely.
std::string MissionWatchXNumberOfAds(int amount) {
    return CountedGoal(amount, Terms::MissionWatchOneAd(), Terms::MissionWatchXNumberOfAds());
}

std::string MissionBeActiveForXConsecutiveDays(int amount) {
    return CountedGoal(amount, Terms::MissionPlayOneDay(), Terms::MissionBeActiveForXConsecutiveDays());
}

std::string MissionUseAdBoost(int amount) {
    return CountedGoal(amount, Terms::MissionUseAdBoostOnce(), Terms::MissionUseAdBoost());
}

std::string MissionHireAmountOfAnyTeacher(int amount) {
    return CountedGoal(amount, Terms::MissionHireOneTeacher(), Terms::HireXTeachers());
}

std::string MissionHireAmountOfPremiumTeachers(int amount) {
    return CountedGoal(amount, Terms::MissionHireOnePremiumTeacher(), Terms::HireXPremiumTeachers());
}

std::string MissionHireAmountOfStandardTeachers(int amount) {
    return CountedGoal(amount, Terms::MissionHireOneStandardTeacher(), Terms::HireXStandardTeachers());
}

// The trash missions have one term for all counts, so its wording must also suit 1.
std::string MissionAmountOfTrashesCleanedByJanitors(int amount) {
    return Fill(Terms::JanitorCleanXTrashes(), Goal(amount));
}

std::string MissionAmountOfTrashesCleanedByThePlayer(int amount) {
    return Fill(Terms::ManuallyCleanXTrashes(), Goal(amount));
}

std::string MissionAmountOfTrashesCleanedInAnyWay(int amount) {
    return Fill(Terms::CleanXTrashes(), Goal(amount));
}

std::string MissionHaveCash(double amount, std::string_view schoolName) {
    return Fill(Terms::MissionHaveCash(), Goal(Cash(amount)), Stressed(schoolName));
}

std::string MissionBuildRoom(std::string_view room, std::string_view schoolName) {
    return Fill(Terms::BuildRoom(), Stressed(room), Stressed(schoolName));
}

std::string MissionReachReputation(int reputation, std::string_view schoolName) {
    return Fill(Terms::ReachReputation(), Goal(reputation), Stressed(schoolName));
}

std::string MissionReachPrestige(int prestige, std::string_view schoolName) {
    return Fill(Terms::ReachPrestige(), Goal(prestige), Stressed(schoolName));
}

// Items decides whether the count is shown, so the term must not add a number of its own.
std::string MissionBuyItemInClassMissionDescription(int amount, std::string_view itemName, std::string_view room) {
    return Fill(Terms::BuyItemInClassMissionDescription(), Items(amount, itemName), Stressed(room));
}

// The blanks are {0} for the items, {1} for the room and {2} for the level. Each translation of
// the term has to keep to these numbers.
std::string MissionUpgradeItemInClassMissionDescription(int amount, std::string_view itemName, std::string_view room,
                                                        int level) {
    return Fill(Terms::UpgradeItemInClassMissionDescription(), Items(amount, itemName), Stressed(room),
                Stressed(level));
}

}  // namespace homeroom::LocalizationKeys
