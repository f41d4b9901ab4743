/*
 * Saved record of the updates that were seen.
 */
#pragma once

#include <string>

#include "platform/base/ordered_map.h"
#include "platform/json/fields.h"

namespace homeroom {

struct WhatsNewSavegame {
    // Stays true until the repository is first built on it.
    bool IsAppFreshInstalled = true;
    /// By update id.
    OrderedMap<std::string, bool> SeenUpdates;
    JSON_FIELDS(IsAppFreshInstalled, SeenUpdates);
};

}  // namespace homeroom
