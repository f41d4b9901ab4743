/*
 * Turns amounts and durations into short texts. `MinifyFormat` rounds to three digits before it
 * picks a suffix, so 999999 becomes "1M" and not "1000K".
 */
#include "core/formatting/number_formatter.h"

#include <algorithm>
#include <cmath>

#include "platform/text/format.h"
#include "platform/time/time.h"

namespace homeroom::NumberFormatter {
namespace {

constexpr int DigitsPerSuffix = 3;
// The 4 traditional suffixes and 78 pairs of letters, three first letters with 26 second ones
// each.
constexpr int SuffixCount = 82;
constexpr double LargestRoundable = 1e307;
constexpr std::string_view TraditionalSuffixes = "KMBT";
constexpr int LettersInAlphabet = 26;
constexpr text::Culture SpaceSeparator{.GroupSeparator = " "};

/// An amount split into digits and magnitude, because large powers of ten are not exact as doubles.
struct Rounded {
    double Mantissa;
    int Exponent;

    double DividedByTenToThe(int exponent) const { return Mantissa * std::pow(10, Exponent - exponent); }
};

// Halves go to the even neighbour.
Rounded RoundToThreeDigits(double number) {
    // Below 1 it keeps three decimals, not three digits: 0.01234 becomes 0.012. This also keeps
    // zero away from the logarithm.
    if (std::abs(number) < 1) return {std::nearbyint(number * 1000) / 1000, 0};
    const int exponent = static_cast<int>(std::log10(std::abs(number)));
    const double mantissa = std::nearbyint(number / std::pow(10, exponent + 1) * 1000) / 100;
    // Rounding can reach the next power of ten: 9996 gives a mantissa of 10, which becomes 1 with
    // the exponent raised from 3 to 4.
    return std::abs(mantissa) < 10 ? Rounded{mantissa, exponent} : Rounded{mantissa / 10, exponent + 1};
}

// K, M, B and T, then aa to cz.
std::string Suffix(int index) {
    // Index 4 gives "aa"; the last, 81, gives 77 = 2 * 26 + 25, so "cz".
    const int lettered = index - static_cast<int>(TraditionalSuffixes.size());
    if (lettered < 0) return {TraditionalSuffixes[index]};
    const auto letter = [](int number) { return static_cast<char>('a' + number); };
    return {letter(lettered / LettersInAlphabet), letter(lettered % LettersInAlphabet)};
}

}  // namespace

std::string MinifyFormat(double number) {
    // The negated test also catches NaN. Near the top of the range, the power of ten used for
    // rounding would overflow.
    if (!(std::abs(number) < LargestRoundable)) return text::ToString(number);
    const auto rounded = RoundToThreeDigits(number);
    if (UseScientificNotation) return text::ToString(rounded.DividedByTenToThe(0), "E1", text::CurrentCulture());
    // Short amounts look alike in every language: "2.62K" in German too.
    const int groups = number < 0 ? 0 : std::min(rounded.Exponent / DigitsPerSuffix, SuffixCount);
    // Negative amounts end here, rounded but in full: -12345 becomes -12300.
    if (groups == 0) return text::ToString(rounded.DividedByTenToThe(0));
    // 12345 has mantissa 1.23 and exponent 4, so one group: 12.3 and "K". Past the last suffix the
    // number itself grows: 1e250 is "10000cz".
    return text::ToString(rounded.DividedByTenToThe(groups * DigitsPerSuffix), "0.##") + Suffix(groups - 1);
}

std::string FormatSuperCash(double number) {
    return text::ToString(number, "N0", SpaceSeparator);
}

std::string ConvertTimeToHoursMinuteSeconds(double seconds) {
    const auto span = TimeSpan::FromSeconds(std::max(seconds, 0.0));
    return text::Format("{0:D2}:{1:D2}:{2:D2}", static_cast<int64_t>(span.TotalHours()), span.Minutes(),
                        span.Seconds());
}

}  // namespace homeroom::NumberFormatter
