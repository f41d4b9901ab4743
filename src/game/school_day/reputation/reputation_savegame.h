/*
 * Holds the reputation as a JSON record that starts at 0.
 */
#pragma once

#include "platform/json/fields.h"

namespace homeroom {

struct ReputationSavegame {
    double Reputation = 0;
    JSON_FIELDS(Reputation);
};

}  // namespace homeroom
