#pragma once

#include "platform/base/enum_names.h"

namespace homeroom {

enum class AreaType { BusStop = 0, Classroom = 10, Facility = 50, Despawn = 999 };
ENUM_NAMES(AreaType, BusStop, Classroom, Facility, Despawn);

/// The part of an area that a walkable rectangle belongs to: its general floor, or a member of staff's position.
enum class SubAreaType { Default = 0, StaffArea = 1, StaffArea2 = 2, StaffArea3 = 3, StaffArea4 = 4, StaffArea5 = 5 };
ENUM_NAMES(SubAreaType, Default, StaffArea, StaffArea2, StaffArea3, StaffArea4, StaffArea5);

}  // namespace homeroom
