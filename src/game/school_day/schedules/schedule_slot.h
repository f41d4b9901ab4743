#pragma once

#include "platform/base/enum_names.h"
#include "platform/json/fields.h"
#include "platform/time/time.h"

namespace homeroom {

/// A period of the school day.
enum class ScheduleSlot {
    None = 0,
    Class1 = 1,
    Class2 = 2,
    Class3 = 3,
    Class4 = 4,
    Class5 = 5,
    Class6 = 6,
    LunchBreak = 7,
    HallwayBreak1 = 8,
    HallwayBreak2 = 9,
    GoHome = 10,
    /// No period: in a class sequence it asks for one of the fixed timetables.
    DoubleLoopSpecialCase = 10000,
};
ENUM_NAMES(ScheduleSlot, None, Class1, Class2, Class3, Class4, Class5, Class6, LunchBreak, HallwayBreak1, HallwayBreak2,
           GoHome, DoubleLoopSpecialCase);

/// From one time of day to another.
struct PeriodInterval {
    TimeSpan In;
    TimeSpan Out;
    JSON_FIELDS(In, Out);

    /// Neither end counts.
    bool InPeriod(TimeSpan time) const { return In < time && time < Out; }
    void Validate() const { json::Require(In < Out, "a period has to end after it begins"); }

    bool operator==(const PeriodInterval&) const = default;
};

}  // namespace homeroom
