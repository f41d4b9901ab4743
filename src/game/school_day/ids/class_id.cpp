/*
 * Keeps the text form and the failure report out of the header, which thus needs neither fmt nor
 * the logging guard.
 */
#include "game/school_day/ids/class_id.h"

#include <fmt/core.h>

#include "core/logging/guard.h"

namespace homeroom {

std::string ClassId::ToString() const {
    return fmt::format("ClassId[SchoolId: {} ClassValue: {}]", SchoolId.ToString(), ClassValue);
}

void ClassId::ReportNegativeValue() {
    Guard::ForceFailure("ClassId has to be positive.");
}

}  // namespace homeroom
