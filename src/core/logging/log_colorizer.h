#pragma once

#include <string>
#include <string_view>

#include "platform/math/color.h"

namespace homeroom::LogColorizer {

constexpr Color ConsoleBlue{0, 191 / 255.0F, 1};
constexpr Color ConsoleMagenta{1, 0, 1};
constexpr Color ConsoleGreen{0, 0.6F, 0};
constexpr Color ConsoleOrange{0.9F, 0.4F, 0};
constexpr Color ConsoleDarkOrange{0.5F, 0.4F, 0};

/// Wraps the keywords of a log line, whatever their case, in colour tags.
std::string Colorize(std::string_view logMessage);

}  // namespace homeroom::LogColorizer
