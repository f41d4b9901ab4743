/*
 * Keeps one process-wide target, set and cleared by the redirection. While it is empty, lines go
 * to the standard error stream.
 */
#include "platform/base/info_log.h"

#include <cstdio>

#include <fmt/core.h>

namespace homeroom::info_log {
namespace {

std::function<void(std::string_view)> redirectedTo;

}  // namespace

void Write(std::string_view line) {
    redirectedTo ? redirectedTo(line) : fmt::print(stderr, "{}\n", line);
}

Redirection::Redirection(std::function<void(std::string_view)> onLine) {
    redirectedTo = std::move(onLine);
}

Redirection::~Redirection() {
    redirectedTo = nullptr;
}

}  // namespace homeroom::info_log
