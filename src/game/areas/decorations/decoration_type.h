/*
 * Tells floor coverings from wall coverings, with names for both values.
 */
#pragma once

#include "platform/base/enum_names.h"

namespace homeroom {

enum class DecorationType { Floor = 0, Wall = 1 };
ENUM_NAMES(DecorationType, Floor, Wall);

}  // namespace homeroom
