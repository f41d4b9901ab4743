#pragma once

#include <string>

#include "platform/text/culture.h"
#include "platform/time/time.h"

/// Dates for people to read, as they stand: nothing is converted between UTC and local time.
namespace homeroom::text {

/// "1/5/2026" or "05.01.2026".
std::string ToShortDateString(DateTime date, const Culture& culture = CurrentCulture());
/// "8:15 AM" or "08:15".
std::string ToShortTimeString(DateTime date, const Culture& culture = CurrentCulture());
/// The short date and the time with seconds.
std::string ToGeneralString(DateTime date, const Culture& culture = CurrentCulture());

/// Fills in the runs of y, M, d, H, h (1 to 12), m, s and f, each as wide as it is long, and "tt" (AM or PM).
std::string FormatDate(DateTime date, std::string_view pattern);

}  // namespace homeroom::text
