/*
 * Writes the sheet name, icon name and tint into one sprite tag.
 */
#include "ui/style/inline_sprite.h"

namespace homeroom::InLineSprite {

std::string GetInLineSprite(std::string_view name, bool tint) {
    // The cast writes 1 or 0, where fmt would print a bool as true or false.
    return fmt::format(R"(<sprite="{}" name="{}" tint={}>)", InLineSpriteSheetName, name, int(tint));
}

}  // namespace homeroom::InLineSprite
