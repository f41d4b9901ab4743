#include "platform/base/info_log.h"

#include <cstdio>

#include <fmt/core.h>

namespace homeroom::info_log {

void Write(std::string_view line) {
    fmt::print(stderr, "{}\n", line);
}

}  // namespace homeroom::info_log
