/*
 * Fixes the exact text that numbers, dates and strings turn into, and what is refused on the way
 * back. Tables pair an input with its expected text, chosen where rounding, carrying, culture or
 * letters outside ASCII make a simple method fail.
 */
#include "platform/text/format.h"

#include <gmock/gmock.h>

#include "platform/text/dates.h"
#include "platform/text/strings.h"

namespace homeroom::text {
namespace {

enum class Meal { Lunch = 3 };
ENUM_NAMES(Meal, Lunch);

struct Named {
    std::string ToString() const { return "named"; }
};

TEST(Format, WritesEveryKindOfArgument) {
    EXPECT_EQ(Format("{1} {0} {2} {3} {4}{5}", 7U, "a", true, Named{}, std::optional(1.5), std::optional<int>()),
              "a 7 True named 1.5");
    // Doubled braces stand for single ones, the sign is not counted among the digits, and braces
    // inside an argument are not read as a format.
    EXPECT_EQ(Format("{{{0:D2}}}:{1:D2} {2}", 5, int64_t{-100}, std::string("{0}")), "{05}:-100 {0}");
    EXPECT_EQ(Format(GermanCulture(), "{0:N0} {1}", 1234567, 12.5), "1.234.567 12,5");
    // The smallest value has no positive counterpart in 64 bits, so simply negating it would
    // overflow.
    EXPECT_EQ(ToString(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
    EXPECT_EQ(Format("{0} {1}", Meal::Lunch, Meal{4}), "Lunch 4");
    // A float goes by its own precision; widened to double, its extra digits would show.
    EXPECT_EQ(ToString(30 * -0.333F), "-9.99");
}

TEST(Format, RefusesAFormatThatDoesNotFit) {
    for (const auto* format : {"{1}", "{0", "}", "{}", "{-1}", "{0:Q}", "{0:N-1}"}) {
        EXPECT_THROW(Format(format, 1), FormatException) << format;
    }
}

TEST(Format, WritesDoubles) {
    const struct {
        double Value;
        const char* Format;
        const char* Text;
    } cases[] = {
        {0.1 + 0.2, "", "0.3"},
        {-0.0, "", "0"},
        {1e14, "", "100000000000000"},
        {1e15, "", "1E+15"},
        {-1.5e200, "", "-1.5E+200"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {1.0 / 3, "", "0.333333333333333"},
        {2.5, "N0", "3"},
        {999.5, "N0", "1,000"},
        {-0.4, "N0", "0"},
        {0.5, "F0", "1"},
        {0.004, "F1", "0.0"},
        {1.005, "F", "1.01"},
        {1.2, "0.##", "1.2"},
        {9.999, "0.##", "10"},
        {1234, "#,##0.0", "1,234.0"},
        {9960, "E1", "1.0E+004"},
        {0, "E1", "0.0E+000"},
        {INFINITY, "N0", "Infinity"},
    };
    for (const auto& [value, format, text] : cases) {
        EXPECT_EQ(ToString(value, format), text);
    }
}

TEST(Format, WritesDatesByCulture) {
    const DateTime date(2026, 1, 5, 0, 7, 9);
    EXPECT_EQ(ToGeneralString(date, CultureOf("fr")), "1/5/2026 12:07:09 AM");
    // The language part decides, so Austria gets the German form, while French falls back to the
    // English one.
    EXPECT_EQ(ToGeneralString(date, CultureOf("de_AT")), "05.01.2026 00:07:09");
    EXPECT_EQ(ToShortTimeString(date.AddHours(13), EnglishCulture()), "1:07 PM");
    EXPECT_EQ(FormatDate(date.AddSeconds(0.05), "yyyy-MM-ddTHH:mm:ss.fffffffZ"), "2026-01-05T00:07:09.0500000Z");
}

TEST(Strings, SplitJoinAndReplaceKeepEmptyPieces) {
    EXPECT_THAT(Split(",a,", ','), testing::ElementsAre("", "a", ""));
    EXPECT_EQ(Join("-", Split(",a,", ',')), "-a-");
    // Replaced text is not searched again, or this would never end.
    EXPECT_EQ(Replace("aXaX", "a", "aa"), "aaXaaX");
}

TEST(Strings, HandleGermanLetters) {
    // The division and multiplication signs lie among the accented letters, 32 apart just like a
    // letter and its capital, so shifting the whole range would swap them.
    EXPECT_EQ(ToUpper("größe ÷ 5 €"), "GRÖßE ÷ 5 €");
    EXPECT_EQ(ToLower("ÄRGER × 2"), "ärger × 2");
    EXPECT_EQ(FirstCharacters("äöü", 2), "äö");
}

TEST(Strings, ParseOnlyWholeNumbersThatFit) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseDouble("-1.5E3"), -1500);
    // The last text is above 2147483647, the largest 32-bit integer.
    for (const auto* text : {"", "1x", "1.5", "+-1", "3000000000"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    }
    EXPECT_EQ(ParseDouble("nan"), std::nullopt);
}

}  // namespace
}  // namespace homeroom::text
