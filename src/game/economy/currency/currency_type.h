#pragma once

#include "platform/base/enum_names.h"

namespace homeroom {

/// The player knows `SuperCash` as gems.
enum class CurrencyType { Cash = 0, SuperCash = 1 };
ENUM_NAMES(CurrencyType, Cash, SuperCash);

}  // namespace homeroom
