#pragma once

namespace homeroom {

enum class AreaType { BusStop = 0, Classroom = 10, Facility = 50, Despawn = 999 };

/// The part of an area that a walkable rectangle belongs to: its general floor, or a member of staff's position.
enum class SubAreaType { Default = 0, StaffArea = 1, StaffArea2 = 2, StaffArea3 = 3, StaffArea4 = 4, StaffArea5 = 5 };

}  // namespace homeroom
