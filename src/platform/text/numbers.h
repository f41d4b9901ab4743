#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/culture.h"

/// What `text::Format` and `text::ToString` do with a number; docs/modules/text.md lists the formats.
namespace homeroom::text {

std::string FormatNumber(int64_t value, std::string_view format, const Culture& culture);
std::string FormatNumber(uint64_t value, std::string_view format, const Culture& culture);
std::string FormatNumber(float value, std::string_view format, const Culture& culture);
std::string FormatNumber(double value, std::string_view format, const Culture& culture);

}  // namespace homeroom::text
