#pragma once

#include <string>
#include <vector>

#include "game/areas/ids/area_type.h"
#include "platform/base/ordered_map.h"
#include "platform/json/fields.h"

namespace homeroom {

struct CharacterIntentionIndicatorConfig {
    /// Both in real seconds.
    float ShowDuration = 0;
    float RepeatInterval = 0;
    /// An area of a type without one shows the icon of the stat that it raises.
    OrderedMap<AreaType, std::string> Icons;
    std::string TrashIcon;
    std::vector<AreaType> IntentionsToIgnore{AreaType::Despawn};
    JSON_FIELDS(ShowDuration, RepeatInterval, Icons, TrashIcon);

    void Validate() const {
        json::Require(ShowDuration > 0 && RepeatInterval > 0, "ShowDuration and RepeatInterval must be positive");
    }
};

}  // namespace homeroom
