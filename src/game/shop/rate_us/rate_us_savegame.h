/*
 * Serializes one flag about the rating panel, false in a new save.
 */
#pragma once

#include "platform/json/fields.h"

namespace homeroom {

struct RateUsSavegame {
    bool HasSeenRateUsPanel = false;
    JSON_FIELDS(HasSeenRateUsPanel);
};

}  // namespace homeroom
