#pragma once

#include <string>
#include <vector>

#include "game/areas/decorations/decoration_type.h"
#include "game/areas/ids/area_id.h"
#include "game/areas/ids/decoration_component_id.h"
#include "platform/json/fields.h"

namespace homeroom {

/// A floor or wall covering.
struct DecorationDto {
    DecorationComponentId Id;
    homeroom::DecorationType DecorationType = homeroom::DecorationType::Floor;
    /// A model.
    std::string Material;
    /// What costs nothing is always owned.
    int Cost = 0;
    bool IsPremium = false;
    /// The areas that offer it. Without any, all do.
    std::vector<AreaId> Areas;
    JSON_FIELDS(Id, DecorationType, Material, Cost, IsPremium, Areas);

    void Validate() const;

    std::string PreviewSprite() const { return "model:" + Material; }
    bool IsOfferedIn(AreaId area) const;
};

/// The coverings of a room that is not finished.
struct UnbuildMaterials {
    std::string Wall;
    std::string Floor;
    JSON_FIELDS(Wall, Floor);
};

struct DecorationsConfig {
    /// In the order in which the panels list them.
    std::vector<DecorationDto> DecorationMappings;
    homeroom::UnbuildMaterials UnbuildMaterials;
    JSON_FIELDS(DecorationMappings, UnbuildMaterials);

    void Validate() const;

    /// Null for an unknown id.
    const DecorationDto* Find(DecorationComponentId id) const;
    /// Throws `ArgumentOutOfRangeException` for an unknown id.
    const std::string& GetDecoratedMaterial(DecorationComponentId id) const;
};

}  // namespace homeroom
