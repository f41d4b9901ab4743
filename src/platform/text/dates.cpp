/*
 * Writes dates by splitting a pattern into runs of one repeated character and replacing each run
 * by a date part or by itself.
 */
#include "platform/text/dates.h"

#include <algorithm>

#include <fmt/core.h>

namespace homeroom::text {
namespace {

constexpr int HoursOnTheDial = 12;

std::string WriteRun(DateTime date, char letter, size_t width) {
    const auto padded = [width](int number) { return fmt::format("{:0{}}", number, width); };
    switch (letter) {
        case 'y': return padded(date.Year());
        case 'M': return padded(date.Month());
        case 'd': return padded(date.Day());
        case 'H': return padded(date.Hour());
        // Shifting by 11 before the remainder maps hour 0 to 12, 12 to 12 and 13 to 1.
        case 'h': return padded((date.Hour() + HoursOnTheDial - 1) % HoursOnTheDial + 1);
        case 'm': return padded(date.Minute());
        case 's': return padded(date.Second());
        // Pads to seven digits and then cuts, without rounding: 500000 ticks become "0500000", and
        // "ff" writes "05".
        case 'f': return fmt::format("{:07}", date.Ticks() % TimeSpan::TicksPerSecond).substr(0, width);
        case 't': return date.Hour() < HoursOnTheDial ? "AM" : "PM";
        // Separators and unknown letters are copied at their full length.
        default: return std::string(width, letter);
    }
}

}  // namespace

std::string ToShortDateString(DateTime date, const Culture& culture) {
    return FormatDate(date, culture.ShortDatePattern);
}

std::string ToShortTimeString(DateTime date, const Culture& culture) {
    return FormatDate(date, culture.ShortTimePattern);
}

std::string ToGeneralString(DateTime date, const Culture& culture) {
    return ToShortDateString(date, culture) + " " + FormatDate(date, culture.LongTimePattern);
}

std::string FormatDate(DateTime date, std::string_view pattern) {
    std::string result;
    while (!pattern.empty()) {
        // The last run has no different character after it, so the search returns npos and the
        // remaining size is used.
        const auto width = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        result += WriteRun(date, pattern.front(), width);
        pattern.remove_prefix(width);
    }
    return result;
}

}  // namespace homeroom::text
