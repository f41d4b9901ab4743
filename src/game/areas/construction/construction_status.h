/*
 * Lists the stages of an area's construction twice, as fixed numbers and for ENUM_NAMES; a new
 * stage goes in both.
 */
#pragma once

#include "platform/base/enum_names.h"

namespace homeroom {

/// Savegames hold the numbers.
enum class ConstructionStatus {
    NotConstructed = 0,
    UnderConstruction = 1,
    CanInaugurate = 2,
    IsConstructed = 3,
    HasStaffAssigned = 4,
};
ENUM_NAMES(ConstructionStatus, NotConstructed, UnderConstruction, CanInaugurate, IsConstructed, HasStaffAssigned);

}  // namespace homeroom
