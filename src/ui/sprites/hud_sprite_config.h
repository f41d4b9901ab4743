/*
 * Holds the sprite names for idle cash and buttons, read from JSON, and looks them up by count or
 * colour.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/ordered_map.h"
#include "platform/json/fields.h"

namespace homeroom {

enum class ButtonColorsType { Blue = 0, LightBlue = 1, Green = 2, Yellow = 3, Red = 4 };
// Has to list the same names as the enum above.
ENUM_NAMES(ButtonColorsType, Blue, LightBlue, Green, Yellow, Red);

struct HudSpriteConfig {
    std::vector<std::string> IdleCashIcons;
    /// Tones of the kit.
    OrderedMap<ButtonColorsType, std::string> ButtonColors;
    JSON_FIELDS(IdleCashIcons, ButtonColors);

    // The count is a plain index from 0. With three icons 0 to 2 are valid, and 3 or a negative
    // count throws std::out_of_range.
    const std::string& GetIdleCashIcon(int count) const { return IdleCashIcons.at(count); }
    const std::string& GetButtonSprite(ButtonColorsType color) const { return ButtonColors.at(color); }
};

}  // namespace homeroom
