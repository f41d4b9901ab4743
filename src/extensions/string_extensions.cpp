/*
 * Wraps text in rich-text tags, changes the case of a first character and recognises absolute
 * URIs. The tag functions insert their text as it stands, so tags already in it stay active and
 * calls can be nested, as `AddResizeWithOffset` does.
 */
#include "extensions/string_extensions.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/core.h>

#include "platform/text/strings.h"

namespace homeroom {
namespace {

constexpr float OffsetPerAddedSize = -0.333F;

// Tags are read back by the text renderer, so their numbers never follow the player's culture.
std::string TagNumber(float value) {
    // Negative zero equals 0 and is replaced, as it would print as "-0"; `AddResizeWithOffset`
    // produces it for size 0.
    return fmt::format("{:.7g}", value == 0 ? 0 : value);
}

long ToByte(float channel) {
    // Clamping keeps the result within 0 to 255, so it fits the two hex digits of the colour tag.
    // 0.5 becomes 127.5, which rounds to 128, or "80".
    return std::lround(std::clamp(channel, 0.0F, 1.0F) * 255);
}

std::string WithFirstChar(std::string_view input, std::string (*convert)(std::string_view)) {
    // The first character may take several bytes, so the rest is cut off at its byte length rather
    // than at 1.
    const auto first = text::FirstCharacters(input, 1);
    return convert(first).append(input.substr(first.size()));
}

bool IsScheme(std::string_view scheme) {
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    return !scheme.empty() && std::isalpha(static_cast<unsigned char>(scheme.front())) &&
           std::ranges::all_of(scheme, allowed);
}

}  // namespace

inline namespace StringExtensions {

std::string GetColorTagOpen(std::string_view hexColor) {
    return fmt::format("<color=#{}>", hexColor);
}

std::string GetColorTagClose() {
    return "</color>";
}

std::string Colorize(std::string_view text, Color color) {
    return Colorize(text, fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(color.R), ToByte(color.G), ToByte(color.B),
                                      ToByte(color.A)));
}

std::string Colorize(std::string_view text, std::string_view hexColor) {
    return fmt::format("<color={}>{}</color>", hexColor, text);
}

std::string NonBreaking(std::string_view text) {
    return fmt::format("<nobr>{}</nobr>", text);
}

std::string Resize(std::string_view text, float size) {
    return fmt::format("<size={}>{}</size>", TagNumber(size), text);
}

std::string ResizeProportional(std::string_view text, int percentage) {
    return fmt::format("<size={}%>{}</size>", percentage, text);
}

std::string AddResize(std::string_view text, float size) {
    return fmt::format("<size=+{}>{}</size>", TagNumber(size), text);
}

std::string AddResizeWithOffset(std::string_view text, float size) {
    // The factor is negative, so added size lowers the text: size 30 gives an offset of -9.99
    // around "<size=+30>".
    return VerticalOffset(AddResize(text, size), size * OffsetPerAddedSize);
}

std::string VerticalOffset(std::string_view text, float verticalOffset) {
    return fmt::format("<voffset={}>{}</voffset>", TagNumber(verticalOffset), text);
}

std::string FirstCharToLower(std::string_view text) {
    return WithFirstChar(text, text::ToLower);
}

std::string FirstCharToUpper(std::string_view text) {
    return WithFirstChar(text, text::ToUpper);
}

bool IsUrl(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || !IsScheme(url.substr(0, colon))) return false;

    const auto rest = url.substr(colon + 1);
    if (!rest.starts_with("//")) return !rest.empty();
    const auto host = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    return host.empty() ? url.starts_with("file:") : !text::Contains(host, " ");
}

}  // namespace StringExtensions
}  // namespace homeroom
