#pragma once

#include "platform/json/fields.h"

namespace homeroom {

/// One per school.
struct CashSavegame {
    double Cash = 500;
    JSON_FIELDS(Cash);
};

/// The gems, which all schools share.
struct SuperCashSavegame {
    double SuperCash = 0;
    JSON_FIELDS(SuperCash);
};

}  // namespace homeroom
