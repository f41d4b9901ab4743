#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace homeroom::widgets {

/// A stretch of text in one style, or one inline sprite.
struct TextRun {
    std::string Text;
    std::optional<std::string> Sprite;
    /// Whether the sprite takes the text's colour.
    bool Tinted = false;
    /// Without one the label's own colour applies.
    std::optional<Color> Ink;
    float Size = 0;
    /// How far the run sits above the baseline.
    float Rise = 0;
    bool Underlined = false;
    bool Unbreakable = false;
    std::optional<std::string> Link;
};

/// Understands `color`, `size`, `voffset`, `nobr`, `br`, `u`, `link` and `sprite`, which may close in any order, and
/// `lt`, which stands for a '<'. Whatever else stands between angle brackets is ordinary text.
std::vector<TextRun> ParseRichText(std::string_view text, float baseSize);

/// Text from outside the game, such as a path, to be shown as it is named amid rich text, whatever tags it holds.
std::string EscapeTags(std::string_view text);

std::string StripTags(std::string_view text);

}  // namespace homeroom::widgets
