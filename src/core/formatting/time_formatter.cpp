/*
 * Splits a duration into days, hours, minutes and seconds, and joins the largest units that are
 * not zero. One function does the splitting; the others call it with their own limits on which
 * units appear and how many.
 */
#include "core/formatting/time_formatter.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/formatting/number_formatter.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace homeroom::TimeFormatter {
namespace {

struct TimeUnit {
    char Letter;
    int64_t Seconds;
};

// `TimeSuffix` values are indices into this table, so both must keep the same order, from the
// largest unit down.
constexpr std::array<TimeUnit, 4> TimeUnits{{{'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}}};

size_t IndexOf(TimeSuffix suffix) {
    const auto index = static_cast<size_t>(suffix);
    if (index >= TimeUnits.size()) throw ArgumentOutOfRangeException("suffix");
    return index;
}

}  // namespace

std::string ConvertTimeToString(TimeSpan span, Units units) {
    const auto smallest = IndexOf(units.MinSuffix);
    // Fractions of a second are dropped here, so they do not count for rounding up either.
    auto seconds = std::max<int64_t>(static_cast<int64_t>(span.TotalSeconds()), 0);
    std::vector<std::pair<int64_t, char>> shown;
    // Zero units do not use up the limit. With the defaults, 7500 seconds skip the days, give 2h
    // and then 5m, and stop; a day and five minutes are "1d 5m".
    for (auto i = IndexOf(units.MaxSuffix); i <= smallest && std::ssize(shown) < units.TimeSuffixCount; ++i) {
        const auto [letter, length] = TimeUnits[i];
        if (seconds >= length) shown.emplace_back(seconds / length, letter);
        seconds %= length;
    }
    // Also the answer for a duration shorter than the smallest unit allowed, whatever that unit
    // is: 30 seconds in minutes give "0s".
    if (shown.empty()) return "0s";
    // What is left in `seconds` is the part not shown. 3725 seconds as one unit leave 125, so "1h"
    // becomes "2h".
    if (units.RoundLowestSuffix && seconds > 0) ++shown.back().first;

    std::vector<std::string> pieces;
    for (const auto& [number, letter] : shown) {
        pieces.push_back(text::Format("{0}{1}", number, letter));
    }
    return text::Join(" ", pieces);
}

std::string ConvertTimeToString(double seconds, Units units) {
    return ConvertTimeToString(TimeSpan::FromSeconds(seconds), units);
}

std::string ConvertTimeToShortString(double seconds, bool roundLowestSuffix) {
    return ConvertTimeToString(seconds, {.TimeSuffixCount = 1, .RoundLowestSuffix = roundLowestSuffix});
}

std::string ConvertTimeToLongString(double seconds) {
    return ConvertTimeToString(seconds, {.TimeSuffixCount = 3});
}

std::string ConvertTimeToStringInHoursOrLess(double seconds) {
    return ConvertTimeToString(seconds, {.MaxSuffix = TimeSuffix::h});
}

std::string MinifyPercentage(double fraction) {
    return NumberFormatter::MinifyFormat(fraction * 100);
}

}  // namespace homeroom::TimeFormatter
