/*
 * Keeps the lifetime totals as plain numbers for JSON. They start at zero, and a new total has to
 * join the field list to be saved.
 */
#pragma once

#include "platform/json/fields.h"

namespace homeroom {

/// Lifetime totals over all schools.
struct StatisticsSavegame {
    int AdsWatched = 0;
    double CashEarnedLifetime = 0;
    double CashSpentLifetime = 0;
    double SuperCashEarnedLifetime = 0;
    double SuperCashSpentLifetime = 0;
    int InGameDaysPlayed = 0;
    JSON_FIELDS(AdsWatched, CashEarnedLifetime, CashSpentLifetime, SuperCashEarnedLifetime, SuperCashSpentLifetime,
                InGameDaysPlayed);
};

}  // namespace homeroom
