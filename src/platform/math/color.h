#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace homeroom {

/// An sRGB colour with straight alpha; every channel runs from 0 to 1.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// From 0xRRGGBB.
    static constexpr Color FromRgb(uint32_t rgb) {
        return {(rgb >> 16 & 0xFF) / 255.0F, (rgb >> 8 & 0xFF) / 255.0F, (rgb & 0xFF) / 255.0F};
    }
    /// From "#RRGGBB" or "#RRGGBBAA". Throws `FormatException`.
    static Color Parse(std::string_view text);
    static Color Lerp(Color from, Color to, float t);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    /// "#RRGGBB", with "AA" appended unless the colour is opaque.
    std::string ToString() const;

    bool operator==(const Color&) const = default;
};

}  // namespace homeroom
