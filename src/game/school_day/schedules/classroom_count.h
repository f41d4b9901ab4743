/*
 * Defines the classroom count as an enum, together with its names and its conversion to a number.
 */
#pragma once

#include "platform/base/enum_names.h"

namespace homeroom {

/// How many classrooms are in use. It selects the day's schedule.
enum class ClassroomCount {
    Count0,
    Count1,
    Count2,
    Count3,
    Count4,
    Count5,
    Count6,
    Count7,
    Count8,
    Count9,
    Count10,
    Count11,
    Count12,
    Count13,
    Count14,
    Count15,
    Count16,
    Count17,
    Count18,
    Count19,
    // One past the highest count, so its value is 20; it is no count itself.
    Limit,
};
ENUM_NAMES(ClassroomCount, Count0, Count1, Count2, Count3, Count4, Count5, Count6, Count7, Count8, Count9, Count10,
           Count11, Count12, Count13, Count14, Count15, Count16, Count17, Count18, Count19, Limit);

// Relies on the enumerators starting at 0 without gaps: `Count7` gives 7.
constexpr int ToInt(ClassroomCount count) {
    return static_cast<int>(count);
}

}  // namespace homeroom
