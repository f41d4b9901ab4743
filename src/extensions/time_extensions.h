#pragma once

#include "platform/time/time.h"

namespace homeroom {

namespace TimeConstants {

constexpr int SecondsInMinute = 60;
constexpr int MinutesInHour = 60;
constexpr int HoursInDay = 24;
constexpr int DaysInWeek = 7;
constexpr int SecondsInHour = SecondsInMinute * MinutesInHour;
constexpr int MinutesInDay = MinutesInHour * HoursInDay;
constexpr int SecondsInDay = SecondsInHour * HoursInDay;

}  // namespace TimeConstants

/// Dates are compared by their ticks, so `now` has to be of the same kind as the others.
inline namespace TimeExtensions {

/// Both ends count as within.
constexpr bool IsWithinTimeFrame(DateTime startDate, DateTime endDate, DateTime now) {
    return startDate <= now && now <= endDate;
}

constexpr bool HasReachedSeconds(DateTime startDate, double seconds, DateTime now) {
    return startDate <= now && startDate.AddSeconds(seconds) <= now;
}

/// Negative for a start in the future.
constexpr double TotalSecondsSince(DateTime startDate, DateTime now) {
    return (now - startDate).TotalSeconds();
}

}  // namespace TimeExtensions

}  // namespace homeroom
