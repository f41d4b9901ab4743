#pragma once

#include "game/areas/descriptions/area_description.h"
#include "platform/base/ordered_map.h"

namespace homeroom {

/// The header of an area's panels.
struct AreaLook {
    /// A tone of the kit.
    std::string Tone;
    std::string Icon;
    JSON_FIELDS(Tone, Icon);
};

struct AreaLooksConfig {
    /// By the term of the area's name, so that both schools share them.
    OrderedMap<std::string, AreaLook> Looks;
    JSON_FIELDS(Looks);

    const AreaLook& LookOf(const AreaDescription& area) const { return Looks.at(area.NameTerm); }
};

}  // namespace homeroom
