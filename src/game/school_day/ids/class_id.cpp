#include "game/school_day/ids/class_id.h"

#include <fmt/core.h>

#include "platform/base/error_log.h"

namespace homeroom {

std::string ClassId::ToString() const {
    return fmt::format("ClassId[SchoolId: {} ClassValue: {}]", SchoolId.ToString(), ClassValue);
}

void ClassId::ReportNegativeValue() {
    error_log::Write("ClassId has to be positive.");
}

}  // namespace homeroom
