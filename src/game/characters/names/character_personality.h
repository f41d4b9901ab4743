#pragma once

#include "platform/base/enum_names.h"
#include "platform/base/guid.h"

namespace homeroom {

enum class CharacterGender { Male = 0, Female = 1 };
ENUM_NAMES(CharacterGender, Male, Female);

/// What a student looks like.
struct CharacterPersonalityDto {
    homeroom::CharacterGender CharacterGender = homeroom::CharacterGender::Male;
    int VisualVariation = 0;
};

class ICharacterPersonalityCollection {
public:
    virtual ~ICharacterPersonalityCollection() = default;

    /// Throws `ArgumentOutOfRangeException` for a character that is no student.
    virtual CharacterPersonalityDto PersonalityById(Guid characterId) const = 0;
};

/// Thirty-two bits of an id. Names derive from them, so the formula must never change.
constexpr int32_t CharacterHash(Guid id) {
    const auto lastGroup = static_cast<uint32_t>((id.Low >> 16 & 0xFF000000) | (id.Low & 0xFF));
    return static_cast<int32_t>(static_cast<uint32_t>(id.High >> 32) ^ static_cast<uint32_t>(id.High) ^ lastGroup);
}

}  // namespace homeroom
