#pragma once

#include <string>
#include <string_view>

#include "platform/math/color.h"

namespace homeroom {
inline namespace StringExtensions {

/// `hexColor` comes without its '#'.
std::string GetColorTagOpen(std::string_view hexColor);
std::string GetColorTagClose();
std::string Colorize(std::string_view text, Color color);
/// `hexColor` is written as it stands: "#f00", or a colour's name.
std::string Colorize(std::string_view text, std::string_view hexColor);
std::string NonBreaking(std::string_view text);

std::string Resize(std::string_view text, float size);
std::string ResizeProportional(std::string_view text, int percentage);
/// Larger than the surrounding text by `size`.
std::string AddResize(std::string_view text, float size);
/// Larger by `size`, and lowered so that it stays centred on the line.
std::string AddResizeWithOffset(std::string_view text, float size);
std::string VerticalOffset(std::string_view text, float verticalOffset);

std::string FirstCharToLower(std::string_view text);
std::string FirstCharToUpper(std::string_view text);

/// True for an absolute URI of any scheme.
bool IsUrl(std::string_view url);

}  // namespace StringExtensions
}  // namespace homeroom
