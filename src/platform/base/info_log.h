#pragma once

#include <string_view>

/// Lines for a developer that are not errors. They go to the standard error stream.
namespace homeroom::info_log {

void Write(std::string_view line);

}  // namespace homeroom::info_log
