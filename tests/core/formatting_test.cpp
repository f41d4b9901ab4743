/*
 * Checks the text that numbers and durations are shown as, using tables of inputs and the exact
 * strings expected. Amounts are shortened to three digits and a suffix, durations to their largest
 * units. Number formatting runs under a current culture, which one test switches and must put back
 * by hand, so that test makes its strings before the switch back and compares them after it.
 */
#include <gmock/gmock.h>

#include "core/formatting/number_formatter.h"
#include "core/formatting/time_formatter.h"
#include "platform/text/culture.h"

namespace homeroom {
namespace {

using namespace NumberFormatter;
using namespace TimeFormatter;

TEST(NumberFormatter, MinifiesToThreeDigitsAndASuffix) {
    // Rounding can move a number to the next suffix: 999.6 becomes 1000 and so 1K. Letter suffixes
    // start with aa at 1e15 and advance every three powers: 1e93 is (93 - 15) / 3 = 26 steps on,
    // hence ba. After cz at 1e246 there is no further one, so 1e249 is 1000cz.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},           {0.0004, "0"},     {0.012345, "0.012"},    {57.34, "57.3"},  {999.4, "999"},
        {999.6, "1K"},      {1230, "1.23K"},   {12345, "12.3K"},       {12250, "12.2K"}, {999999, "1M"},
        {2.5e15, "2.5aa"},  {1e93, "1ba"},     {1e201, "1ck"},         {1e246, "1cz"},   {1e249, "1000cz"},
        {-12345, "-12300"}, {-1e20, "-1E+20"}, {INFINITY, "Infinity"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(MinifyFormat(number), text);
    }
    EXPECT_EQ(MinifyPercentage(0.256), "25.6");
    EXPECT_EQ(FormatSuperCash(-1234567.5), "-1 234 568");
}

TEST(NumberFormatter, ShortAmountsKeepTheirPointInALanguageWithADecimalComma) {
    text::SetCurrentCulture(text::GermanCulture());
    const std::pair<std::string, const char*> cases[] = {
        {MinifyFormat(2620), "2.62K"},    {MinifyFormat(11.7), "11.7"},     {MinifyFormat(0.012345), "0.012"},
        {MinifyFormat(1.5e15), "1.5aa"},  {MinifyFormat(-12345), "-12300"}, {MinifyPercentage(0.256), "25.6"},
        {FormatSuperCash(1234), "1 234"}, {MinifyFormat(1e6), "1M"},
    };
    text::SetCurrentCulture(text::EnglishCulture());
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(written, expected);
    }
}

TEST(NumberFormatter, EveryPowerOfAThousandStartsANewSuffix) {
    for (int exponent = 3; exponent <= 246; exponent += 3) {
        EXPECT_THAT(MinifyFormat(std::pow(10, exponent)), testing::MatchesRegex("1[A-Za-z]+")) << exponent;
        // Just below a power the previous suffix still applies. Below 1000 there is none, so the
        // letters are optional here.
        EXPECT_THAT(MinifyFormat(std::pow(10, exponent) * 0.999), testing::MatchesRegex("999[A-Za-z]*")) << exponent;
    }
}

TEST(TimeFormatter, WritesTheLargestUnitsThatAreNotZero) {
    constexpr double hour = 3600;
    constexpr double day = 24 * hour;
    // When rounding up, the unit is chosen first, so 3599 s is 60m and not 1h. A fraction of a
    // second is dropped before that, and an hour and 0.7 s stays 1h. The clock form rounds
    // instead: 59.9996 carries into a full minute.
    const std::pair<std::string, const char*> cases[] = {
        {ConvertTimeToShortString(day + hour + 61), "1d"},
        {ConvertTimeToShortString(day + 1, true), "2d"},
        {ConvertTimeToShortString(hour - 1, true), "60m"},
        {ConvertTimeToShortString(hour + 0.7, true), "1h"},
        {ConvertTimeToLongString(day + hour + 61), "1d 1h 1m"},
        {ConvertTimeToLongString(day + 1), "1d 1s"},
        {ConvertTimeToString(day + 300), "1d 5m"},
        {ConvertTimeToStringInHoursOrLess(day + 2 * hour), "26h"},
        {ConvertTimeToStringInHoursOrLess(90), "1m 30s"},
        {ConvertTimeToString(0), "0s"},
        {ConvertTimeToString(-5), "0s"},
        {ConvertTimeToString(30, {.MinSuffix = TimeSuffix::m}), "0s"},
        {ConvertTimeToHoursMinuteSeconds(59.9996), "00:01:00"},
        {ConvertTimeToHoursMinuteSeconds(100 * hour + 125), "100:02:05"},
        {ConvertTimeToHoursMinuteSeconds(-5), "00:00:00"},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(written, expected);
    }
}

}  // namespace
}  // namespace homeroom
