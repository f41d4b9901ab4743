#pragma once

#include <functional>

#include "platform/time/time.h"

namespace homeroom {

/// A day of the calendar.
struct Day {
    int Year = 1;
    int Month = 1;
    int DayValue = 1;

    auto operator<=>(const Day&) const = default;
};

inline namespace DayExtensions {

/// The day that `time` shows, whatever its time zone.
inline Day ToDay(DateTime time) {
    return {time.Year(), time.Month(), time.Day()};
}

inline DateTime ToDateTime(Day day) {
    return {day.Year, day.Month, day.DayValue};
}

inline int DaysSince2021(Day day) {
    return (ToDateTime(day) - DateTime(2021, 1, 1)).Days();
}

}  // namespace DayExtensions

}  // namespace homeroom
