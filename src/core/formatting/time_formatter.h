#pragma once

#include <string>

#include "platform/time/time.h"

/// Durations as a few units, such as "2h 5m". Units that are zero are skipped; a negative duration counts as zero.
namespace homeroom::TimeFormatter {

enum class TimeSuffix { d = 0, h = 1, m = 2, s = 3 };

struct Units {
    TimeSuffix MaxSuffix = TimeSuffix::d;
    TimeSuffix MinSuffix = TimeSuffix::s;
    /// How many units are shown at most.
    int TimeSuffixCount = 2;
    /// Rounds the last unit up, without carrying: 59 minutes and 30 seconds become "60m".
    bool RoundLowestSuffix = false;
};

std::string ConvertTimeToString(TimeSpan span, Units units = {});
std::string ConvertTimeToString(double seconds, Units units = {});

/// One unit.
std::string ConvertTimeToShortString(double seconds, bool roundLowestSuffix = false);
/// Up to three units.
std::string ConvertTimeToLongString(double seconds);
/// Up to two units, and "26h" rather than "1d 2h".
std::string ConvertTimeToStringInHoursOrLess(double seconds);

/// A fraction as a percentage without the sign: 0.256 is "25.6".
std::string MinifyPercentage(double fraction);

}  // namespace homeroom::TimeFormatter
