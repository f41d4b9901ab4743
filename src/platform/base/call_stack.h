#pragma once

#include <string>

namespace homeroom {

/// The calls that led here, one a line, as addresses for `addr2line`.
std::string CallStack();

}  // namespace homeroom
