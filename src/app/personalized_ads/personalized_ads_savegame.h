#pragma once

#include "platform/json/fields.h"
#include "platform/time/time.h"

namespace homeroom {

/// How often the player has been asked to allow tracking.
struct PersonalizedAdsSavegame {
    DateTime LastShownTimestamp;
    int PanelShownAmount = 0;
    bool HasSeenNativePanel = false;
    JSON_FIELDS(LastShownTimestamp, PanelShownAmount, HasSeenNativePanel);
};

}  // namespace homeroom
