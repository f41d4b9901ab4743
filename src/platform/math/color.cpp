/*
 * Converts colours between float channels and hexadecimal text, eight bits a channel, and blends
 * them channel by channel without clamping `t`.
 */
#include "platform/math/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "platform/base/errors.h"

namespace homeroom {

Color Color::Parse(std::string_view text) {
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    const bool shaped = (text.size() == 7 || text.size() == 9) && text.front() == '#';
    // Parsing must reach the end: "#12345G" stops at the G and is refused.
    if (!shaped || std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        throw FormatException(fmt::format("\"{}\" is not a colour", text));
    }
    // "#11223380" splits into 0x112233 and an alpha of 128 / 255.
    return text.size() == 7 ? FromRgb(value) : FromRgb(value >> 8).WithAlpha((value & 0xFF) / 255.0F);
}

Color Color::Lerp(Color from, Color to, float t) {
    return {std::lerp(from.R, to.R, t), std::lerp(from.G, to.G, t), std::lerp(from.B, to.B, t),
            std::lerp(from.A, to.A, t)};
}

std::string Color::ToString() const {
    // Out-of-range channels are clamped; 0.5 becomes 127.5, rounded to 80 in hexadecimal.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0F, 1.0F) * 255); };
    const auto rgb = fmt::format("#{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B));
    return byte(A) == 255 ? rgb : fmt::format("{}{:02X}", rgb, byte(A));
}

}  // namespace homeroom
