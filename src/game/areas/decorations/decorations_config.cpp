/*
 * Checks the list of coverings and looks them up by id. Both the duplicate check and the material
 * lookup go through Find, which takes the first match.
 */
#include "game/areas/decorations/decorations_config.h"

#include <algorithm>

#include "game/areas/decorations/decoration_savegame.h"
#include "platform/text/format.h"

namespace homeroom {

void DecorationDto::Validate() const {
    json::Require(Id.Value() != DecoratedAreaSavegame::DefaultComponent,
                  "this id stands for an area's default in savegames");
    json::Require(!Material.empty(), "a covering has a material");
    json::Require(Cost >= 0, "Cost is not negative");
}

bool DecorationDto::IsOfferedIn(AreaId area) const {
    // An empty list means no restriction, so the search only matters once areas are named.
    return Areas.empty() || std::ranges::find(Areas, area) != Areas.end();
}

void DecorationsConfig::Validate() const {
    for (const DecorationDto& decoration : DecorationMappings) {
        // Find returns the first entry with the id, so a second entry with the same id sees
        // another address than its own and fails.
        json::Require(Find(decoration.Id) == &decoration, text::Format("id {0} is listed twice", decoration.Id));
    }
}

const DecorationDto* DecorationsConfig::Find(DecorationComponentId id) const {
    const auto decoration = std::ranges::find(DecorationMappings, id, &DecorationDto::Id);
    // The pointer leads into the vector and holds only while the vector is unchanged.
    return decoration == DecorationMappings.end() ? nullptr : &*decoration;
}

const std::string& DecorationsConfig::GetDecoratedMaterial(DecorationComponentId id) const {
    if (const DecorationDto* decoration = Find(id)) return decoration->Material;
    throw ArgumentOutOfRangeException(text::Format("No mapping found for id {0}", id));
}

}  // namespace homeroom
